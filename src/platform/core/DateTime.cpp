#include "platform/core/DateTime.h"

#include <cmath>

namespace {

constexpr qint64 MillisecondsPerDay = 86'400'000;
const QDate DayZero(1899, 12, 30);
constexpr TDateTime BeforeYear1 = -693'594;
constexpr TDateTime Year10000 = 2'958'466;

bool InRange(TDateTime value) {
    return value > BeforeYear1 && value < Year10000;
}

qint64 Milliseconds(TDateTime value) {
    return std::llround(value * MillisecondsPerDay);
}

}  // namespace

TDateTime ToDateTime(QDate date, QTime time) {
    const auto days = double(DayZero.daysTo(date));
    const double fraction = double(time.msecsSinceStartOfDay()) / MillisecondsPerDay;
    return days < 0 ? days - fraction : days + fraction;
}

TDateTime ToDateTime(const QDateTime& moment) {
    return ToDateTime(moment.date(), moment.time());
}

QDate DateOf(TDateTime value) {
    return InRange(value) ? DayZero.addDays(Milliseconds(value) / MillisecondsPerDay) : QDate();
}

QTime TimeOf(TDateTime value) {
    if (!InRange(value))
        return {};
    return QTime::fromMSecsSinceStartOfDay(int(std::abs(Milliseconds(value)) % MillisecondsPerDay));
}

TDateTime Today() {
    return ToDateTime(QDate::currentDate());
}

TDateTime Now() {
    return ToDateTime(QDateTime::currentDateTime());
}
