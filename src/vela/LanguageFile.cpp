#include "vela/LanguageFile.h"

#include <optional>

#include <QtEndian>

#include "platform/core/CodePage.h"
#include "vela/VeUtils.h"

namespace vela {

namespace {

constexpr int SpareHeaderBytes = 64;

enum TEntryKind : quint8 { PropertyEntry, MessageEntry };
enum TEntrySubkind : quint8 { StringProperty, ListProperty };

QStringList Pieces(const QString& text, const QString& delimiter) {
    QStringList pieces;
    SplitToStrings(text, delimiter, &pieces);
    return pieces;
}

std::optional<TPropertyText> TextOf(quint8 subkind, const QString& key, const QString& translations, int language) {
    const QStringList names = Pieces(key, ".").mid(0, 3);
    const QStringList lines = Pieces(translations, "\r\n");
    if (subkind > ListProperty || names.size() < 3 || names.contains(QString()) || language >= lines.size())
        return std::nullopt;
    const QString text = ReplaceAllText(lines[language], "||", "\r\n");
    return TPropertyText{names[0], names[1], names[2],
                         subkind == StringProperty ? QVariant(text) : QVariant(Pieces(text, "\r\n"))};
}

}  // namespace

QByteArray TLanguageFile::ReadBytes(qint64 count) {
    const QByteArray bytes = file_.read(count);
    if (bytes.size() != count)
        throw ELanguageFileError(QString("Не удалось прочитать файл %1: он повреждён").arg(file_.fileName()));
    return bytes;
}

template <class T>
T TLanguageFile::ReadNumber() {
    return qFromLittleEndian<T>(ReadBytes(sizeof(T)).constData());
}

TLanguageFile::TLanguageFile(const QString& fileName) : file_(fileName) {
    // Opening a pipe of that name would wait for ever.
    if (!FileExists(fileName) || !file_.open(QIODevice::ReadOnly))
        throw EStreamError(QString("Не удалось открыть файл %1").arg(fileName));
    if (!ReadSignature())
        throw ELanguageFileError(QString("File %1 not language file !").arg(fileName));
    for (int count = ReadNumber<quint16>(); count > 0; --count) {
        languages_.append(ReadLngString());
        ReadLngString();
        ReadBytes(SpareHeaderBytes);
    }
}

std::vector<TPropertyText> TLanguageFile::ReadTexts(int language) {
    std::vector<TPropertyText> texts;
    for (auto count = ReadNumber<quint32>(); count > 0; --count) {
        const auto kind = ReadNumber<quint8>();
        const auto subkind = ReadNumber<quint8>();
        const QString key = ReadLngString();
        const QString translations = kind == PropertyEntry || kind == MessageEntry ? ReadLngString() : QString();
        if (const auto text = TextOf(subkind, key, translations, language); text && kind == PropertyEntry)
            texts.push_back(*text);
    }
    return texts;
}

QString TLanguageFile::ReadLngString() {
    const int length = ReadNumber<quint16>();
    if (length == 0)
        return {};
    const QByteArray bytes = ReadBytes(length + 1);
    return FromCp1251(bytes.first(qstrnlen(bytes.constData(), length)));
}

bool TLanguageFile::ReadSignature() {
    // The first two bytes of a foreign file mostly promise more than it holds.
    try {
        return ReadLngString() == "VelaMultiLNG";
    } catch (const ELanguageFileError&) {
        return false;
    }
}

}  // namespace vela
