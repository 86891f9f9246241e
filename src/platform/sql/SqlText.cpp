#include "platform/sql/SqlText.h"

#include <sqlite3.h>

#include <QtEndian>

namespace {

QString Folded(sqlite3_value* value) {
    const auto* const text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value)).toCaseFolded();
}

// Unicode has the Russian letters in order, but for "ё", which it puts two places after "я".
char16_t AlphabetPlace(char16_t letter) {
    if (letter == u'ё')
        return u'е' + 1;
    return letter > u'е' && letter < u'ё' ? letter + 1 : letter;
}

void SortKey(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return;
    QString key = Folded(arguments[0]);
    // Blobs are compared byte by byte.
    for (QChar& letter : key)
        letter = QChar(qToBigEndian<quint16>(AlphabetPlace(letter.unicode())));
    sqlite3_result_blob64(context, key.constData(), key.size() * sizeof(QChar), SQLITE_TRANSIENT);
}

void FoldCase(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return;
    const QByteArray text = Folded(arguments[0]).toUtf8();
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
