// A settings file: "[section]" and "key=value" lines in code page 1251. It is read once, at construction; changes reach
// the disk with UpdateFile only, all at once. What the program does not know in the file is kept.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/CustomIniFile.h"
#include "platform/core/IniText.h"

class TIniFile final : public TCustomIniFile {
public:
    // A file that is missing, unreadable or absurdly large counts as empty.
    explicit TIniFile(const QString& fileName);

    QString FileName() const { return fileName_; }

    // One pair of like quotes around a value is not part of it.
    std::optional<QString> Find(const QString& section, const QString& key) const override;
    void WriteString(const QString& section, const QString& key, const QString& value) override;
    void EraseSection(const QString& section) override;
    // After a failure the old file is still whole. One that is too large to be read is not overwritten, but kept
    // beside the new one with ".bad" added to its name.
    void UpdateFile() override;

    // True for a value that would lose its quotes on reading.
    static bool IsQuoted(QStringView value);

private:
    using TChange = std::function<void(TIniText&)>;

    void Apply(TChange change);

    QString fileName_;
    TIniText text_;
    std::vector<TChange> unsavedChanges_;
};
