// The date-time value of the program's files and interfaces: days since 30.12.1899, the time of day as the fraction.
// Before that day the fraction counts away from zero: -1.25 is six in the morning of 29.12.1899.
#pragma once

#include <QDateTime>
#include <QString>

using TDateTime = double;

// An invalid date counts as day 0, an invalid time as midnight.
TDateTime ToDateTime(QDate date, QTime time = QTime(0, 0));
TDateTime ToDateTime(const QDateTime& moment);

// Invalid for a value outside the years 1 to 9999.
QDate DateOf(TDateTime value);
QTime TimeOf(TDateTime value);

TDateTime Today();
TDateTime Now();
