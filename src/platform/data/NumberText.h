// Numbers as text, with the separators of the default locale.
#pragma once

#include <QString>

// The shortest form with at most that many significant digits and a point for decimals. An exponent has neither a
// plus sign nor leading zeros: "1E20", "1E-5".
QString GeneralFloat(double value, int digits);

// The same with the locale's decimal separator.
QString FloatToText(double value, int precision = 15);

// With the locale's currency sign and two decimals.
QString CurrencyToText(double value);

// By a picture such as "#,##0.00": "0" is a digit, "#" a digit where needed, "." the decimal point, and "," asks for
// groups of thousands; any other or quoted text stands as it is. After ";" may follow pictures for negatives and zero.
QString FormatFloat(const QString& picture, double value);
