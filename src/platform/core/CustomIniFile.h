// A settings object: texts under keys, keys in sections, both matched without regard to case.
#pragma once

#include <optional>

#include <QString>

class TCustomIniFile {
public:
    TCustomIniFile() = default;
    virtual ~TCustomIniFile() = default;
    Q_DISABLE_COPY_MOVE(TCustomIniFile)

    // Nothing when the key is missing, which is not the same as an empty value.
    virtual std::optional<QString> Find(const QString& section, const QString& key) const = 0;
    virtual void WriteString(const QString& section, const QString& key, const QString& value) = 0;
    virtual void EraseSection(const QString& section) = 0;
    // Makes the changes so far permanent, or throws EStreamError.
    virtual void UpdateFile() = 0;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // A value that is no number gives the default, as a missing one does.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    void WriteInteger(const QString& section, const QString& key, int value);
    // As "1" or "0".
    void WriteBool(const QString& section, const QString& key, bool value);
};
