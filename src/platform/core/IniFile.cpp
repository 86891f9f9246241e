#include "platform/core/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/core/CodePage.h"
#include "platform/core/Exception.h"
#include "platform/core/Files.h"

namespace {

// A hundred times what real settings need. A larger file is damaged, and reading it would hold up the start.
constexpr qint64 MaxFileSize = 2 << 20;
constexpr qsizetype MaxLines = 30'000;

// Nothing for a file that is too large.
std::optional<TIniText> Load(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.isFile())
        return TIniText();
    if (file.size() > MaxFileSize)
        return std::nullopt;
    const QByteArray bytes = ReadFile(fileName);
    return bytes.count('\n') <= MaxLines ? std::optional(TIniText(FromCp1251(bytes))) : std::nullopt;
}

void PutAside(const QString& fileName) {
    QString keptName = fileName + ".bad";
    while (QFile::exists(keptName))
        keptName += ".bad";
    if (QFile file(fileName); !file.rename(keptName))
        throw EStreamError(QString("Не удалось записать файл %1: %2").arg(fileName, file.errorString()));
}

}  // namespace

TIniFile::TIniFile(const QString& fileName) : fileName_(fileName) {
    try {
        text_ = Load(fileName).value_or(TIniText());
    } catch (const EStreamError&) {
        // Readers get their defaults. A writer hears of it from UpdateFile, which leaves such a file alone.
    }
}

std::optional<QString> TIniFile::Find(const QString& section, const QString& key) const {
    const std::optional<QString> value = text_.Find(section, key);
    return value && IsQuoted(*value) ? value->sliced(1).chopped(1) : value;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Apply([=](TIniText& text) { text.Set(section, key, value); });
}

void TIniFile::EraseSection(const QString& section) {
    Apply([=](TIniText& text) { text.Erase(section); });
}

void TIniFile::Apply(TChange change) {
    change(text_);
    unsavedChanges_.push_back(std::move(change));
}

void TIniFile::UpdateFile() {
    if (unsavedChanges_.empty())
        return;
    // The changes are made anew on the file as it is now: another window may have saved since we read it.
    const std::optional<TIniText> stored = Load(fileName_);
    if (!stored)
        PutAside(fileName_);
    TIniText current = stored.value_or(TIniText());
    for (const TChange& change : unsavedChanges_)
        change(current);
    ReplaceFile(fileName_, ToCp1251(current.Text()));
    text_ = std::move(current);
    unsavedChanges_.clear();
}

bool TIniFile::IsQuoted(QStringView value) {
    return value.size() > 1 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
}
