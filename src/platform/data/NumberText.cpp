#include "platform/data/NumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QLocale>

namespace {

// One of the pictures between the semicolons.
struct TPicture {
    // The text that stands before each place for a digit, and at last the text after them all.
    QStringList Literals{QString()};
    int WholePlaces = 0;
    int WholeDigits = 0;
    int DecimalPlaces = 0;
    int DecimalDigits = 0;
    bool HasPoint = false;
    bool Grouped = false;

    bool IsBlank() const { return Literals == QStringList{QString()}; }

    void AddPlace(bool always) {
        Literals.append(QString());
        if (HasPoint) {
            ++DecimalPlaces;
            DecimalDigits = always ? DecimalPlaces : DecimalDigits;
        } else {
            ++WholePlaces;
            WholeDigits += always || WholeDigits > 0;
        }
    }
};

std::vector<TPicture> ParsePictures(const QString& text) {
    std::vector<TPicture> pictures(1);
    QChar quote;
    for (const QChar character : text) {
        TPicture& picture = pictures.back();
        if (character == quote)
            quote = QChar();
        else if (!quote.isNull())
            picture.Literals.last() += character;
        else if (character == '"' || character == '\'')
            quote = character;
        else if (character == '0' || character == '#')
            picture.AddPlace(character == '0');
        else if (character == '.')
            picture.HasPoint = true;
        else if (character == ',')
            picture.Grouped = true;
        else if (character == ';')
            pictures.emplace_back();
        else
            picture.Literals.last() += character;
    }
    return pictures;
}

QString Fill(const TPicture& picture, double value) {
    if (picture.WholePlaces + picture.DecimalPlaces == 0)
        return picture.Literals.first();

    const QString digits = QString::number(std::abs(value), 'f', picture.DecimalPlaces);
    QString whole = digits.section('.', 0, 0);
    whole = (whole == "0" ? QString() : whole).rightJustified(picture.WholeDigits, '0');
    QString decimals = digits.section('.', 1);
    while (decimals.size() > picture.DecimalDigits && decimals.endsWith('0'))
        decimals.chop(1);

    const QLocale locale;
    QString text = picture.Literals.first();
    // Places count from the point leftwards; digits for which the picture has none go before its first.
    for (int place = std::max(picture.WholePlaces, int(whole.size())); place > 0; --place) {
        if (place <= whole.size()) {
            text += whole[whole.size() - place];
            if (picture.Grouped && place > 1 && place % 3 == 1)
                text += locale.groupSeparator();
        }
        if (place <= picture.WholePlaces)
            text += picture.Literals[picture.WholePlaces - place + 1];
    }
    if (!decimals.isEmpty())
        text += locale.decimalPoint();
    for (int place = 0; place < picture.DecimalPlaces; ++place)
        text += decimals.mid(place, 1) + picture.Literals[picture.WholePlaces + place + 1];

    const bool showsZero = digits.toDouble() == 0;
    return value < 0 && !showsZero ? '-' + text : text;
}

}  // namespace

QString GeneralFloat(double value, int digits) {
    const QString text = QString::number(value, 'G', digits);
    const qsizetype exponent = text.indexOf('E');
    return exponent < 0 ? text : text.left(exponent + 1) + QString::number(text.mid(exponent + 1).toInt());
}

QString FloatToText(double value, int precision) {
    return GeneralFloat(value, precision).replace('.', QLocale().decimalPoint());
}

QString CurrencyToText(double value) {
    return QLocale().toCurrencyString(value, QString(), 2);
}

QString FormatFloat(const QString& picture, double value) {
    const std::vector<TPicture> pictures = ParsePictures(picture);
    const size_t own = value < 0 ? 1 : value == 0 ? 2 : 0;
    if (own < pictures.size() && !pictures[own].IsBlank())
        return Fill(pictures[own], std::abs(value));
    return pictures.front().IsBlank() ? FloatToText(value) : Fill(pictures.front(), value);
}
