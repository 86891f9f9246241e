#include "platform/sql/SqlText.h"

#include <sqlite3.h>

#include <QVarLengthArray>

namespace {

// A sort key is compared byte by byte, and the shorter it is, the faster: Russian and plain Latin letters take one
// byte. Any other character follows a byte that puts it before or after the Russian ones.
constexpr uchar BeforeRussian = 0x80;
constexpr uchar FirstRussian = 0x81;
constexpr uchar AfterRussian = 0xFF;

QString TextOf(sqlite3_value* value) {
    const auto* const text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// Unicode has the Russian letters in order, but for "ё". Returns -1 for what is not one of them.
int PlaceInAlphabet(char16_t letter) {
    if (letter == u'ё' || letter == u'Ё')
        return u'е' - u'а' + 1;
    if (letter < u'А' || letter > u'я')
        return -1;
    const int place = (letter - u'А') % (u'а' - u'А');
    return place + (place > u'е' - u'а');
}

void SortKey(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return;
    QVarLengthArray<uchar> key;
    for (const QChar character : TextOf(arguments[0])) {
        if (const int place = PlaceInAlphabet(character.unicode()); place >= 0) {
            key.append(FirstRussian + place);
            continue;
        }
        const QChar folded = character.toCaseFolded();
        if (folded.unicode() >= BeforeRussian) {
            key.append(folded < u'а' ? BeforeRussian : AfterRussian);
            key.append(folded.row());
        }
        key.append(folded.cell());
    }
    sqlite3_result_blob64(context, key.constData(), key.size(), SQLITE_TRANSIENT);
}

void FoldCase(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return;
    const QByteArray text = TextOf(arguments[0]).toCaseFolded().toUtf8();
    sqlite3_result_text64(context, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

int AddTextFunctions(sqlite3* handle) {
    const auto add = [handle](const char* name, auto function) {
        return sqlite3_create_function(handle, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                       function, nullptr, nullptr);
    };
    const int result = add("sort_key", SortKey);
    return result == SQLITE_OK ? add("fold_case", FoldCase) : result;
}

QString QuotedName(QString name) {
    return '"' + name.replace('"', "\"\"") + '"';
}
