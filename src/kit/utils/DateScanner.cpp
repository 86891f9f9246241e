#include "kit/utils/DateScanner.h"

#include <algorithm>

namespace kit {

namespace {

bool IsDigit(QChar character) {
    return character >= '0' && character <= '9';
}

bool StartsWithDigit(QStringView text) {
    return !text.isEmpty() && IsDigit(text.front());
}

}  // namespace

QList<int> TDateScanner::Scan() {
    if (locale_.shortDateFormat.startsWith('g'))  // The name of an era comes first.
        SkipToDigit();
    QList<int> numbers;
    do {
        const std::optional<int> number = Number();
        if (!number)
            return {};
        numbers << *number;
    } while (Separator() && numbers.size() < 3);
    SkipBlanks();
    if (locale_.farEast && locale_.shortDateFormat.contains("ddd"))
        SkipDayName();
    return numbers.size() > 1 && rest_.isEmpty() ? numbers : QList<int>();
}

std::optional<int> TDateScanner::Number() {
    SkipBlanks();
    if (!StartsWithDigit(rest_))
        return std::nullopt;
    int value = 0;
    for (; StartsWithDigit(rest_) && value < 1000; rest_ = rest_.sliced(1))
        value = value * 10 + rest_.front().digitValue();
    return value;
}

bool TDateScanner::Separator() {
    SkipBlanks();
    if (!rest_.startsWith(locale_.dateSeparator))
        return false;
    rest_ = rest_.sliced(1);
    return true;
}

void TDateScanner::SkipBlanks() {
    while (rest_.startsWith(' '))
        rest_ = rest_.sliced(1);
}

void TDateScanner::SkipToDigit() {
    rest_ = QStringView(std::ranges::find_if(rest_, IsDigit), rest_.end());
}

// Stops where a time of day would begin.
void TDateScanner::SkipDayName() {
    if (StartsWithDigit(locale_.shortTimeFormat)) {
        SkipToDigit();
        return;
    }
    while (!rest_.isEmpty()) {
        const QStringView word = rest_.left(rest_.indexOf(' '));
        if (QStringList{locale_.amText, locale_.pmText}.contains(word, Qt::CaseInsensitive))
            return;
        rest_ = rest_.sliced(word.size());
        SkipBlanks();
    }
}

}  // namespace kit
