// The edit masks of fields and date edits.
#pragma once

#include <QString>

// Translates "pattern;keep literals;blank" into the letters of QLineEdit.
QString InputMask(const QString& editMask, QChar dateSeparator = '.');
