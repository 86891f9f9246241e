#include "platform/ui/EditMask.h"

#include <QHash>
#include <QStringList>

QString InputMask(const QString& editMask, QChar dateSeparator) {
    static const QHash<QChar, QString> letters = {
        {'L', "A"}, {'l', "a"}, {'A', "N"}, {'a', "n"}, {'C', "X"}, {'c', "x"}, {'0', "9"},
        {'9', "0"}, {'#', "#"}, {'<', "<"}, {'>', ">"}, {'!', ""},  {'_', " "},
    };
    const QStringList parts = editMask.split(';');
    const QString& pattern = parts.front();
    QString mask;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.mid(i, 2) == "<>") {
            mask += '!';
            ++i;
        } else if (pattern[i] == '\\') {
            mask += pattern.mid(i++, 2);
        } else if (pattern[i] == '/') {
            mask += QString('\\') + dateSeparator;
        } else {
            mask += letters.value(pattern[i], QString('\\') + pattern[i]);
        }
    }
    return mask.isEmpty() ? mask : mask + ';' + parts.value(2, "_");
}
