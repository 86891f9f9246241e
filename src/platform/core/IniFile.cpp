#include "platform/core/IniFile.h"

#include <QFileInfo>

#include "platform/core/CodePage.h"
#include "platform/core/Exception.h"
#include "platform/core/Files.h"

namespace {

// A hundred times what real settings need. A larger file is damaged, and reading it would hold up the start.
constexpr qint64 MaxFileSize = 2 << 20;
constexpr qsizetype MaxLines = 30'000;

TIniText Load(const QString& fileName) {
    const QFileInfo file(fileName);
    const QByteArray bytes = file.isFile() && file.size() <= MaxFileSize ? ReadFile(fileName) : QByteArray();
    return bytes.count('\n') <= MaxLines ? TIniText(FromCp1251(bytes)) : TIniText();
}

}  // namespace

TIniFile::TIniFile(const QString& fileName) : fileName_(fileName) {
    try {
        text_ = Load(fileName);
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
    TIniText current = Load(fileName_);
    for (const TChange& change : unsavedChanges_)
        change(current);
    ReplaceFile(fileName_, ToCp1251(current.Text()));
    text_ = std::move(current);
    unsavedChanges_.clear();
}

bool TIniFile::IsQuoted(QStringView value) {
    return value.size() > 1 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
}
