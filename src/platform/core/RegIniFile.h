// Settings in the system's own store (the "registry"): a section is a subkey of the given key, a key a named value.
#pragma once

#include <QSettings>

#include "platform/core/CustomIniFile.h"

enum class TRegistryRoot { CurrentUser, LocalMachine, CurrentConfig, ClassesRoot, Users, DynData };

class TRegIniFile final : public TCustomIniFile {
public:
    // The path's names are joined by backslashes, as in "Software\Morvandel". Writing to a read-only object throws.
    explicit TRegIniFile(const QString& keyPath, TRegistryRoot root = TRegistryRoot::CurrentUser,
                         bool readOnly = false);

    std::optional<QString> Find(const QString& section, const QString& key) const override;
    void WriteString(const QString& section, const QString& key, const QString& value) override;
    void EraseSection(const QString& section) override;
    void UpdateFile() override;

private:
    void Require(bool writable) const;

    QString keyPath_;
    bool readOnly_;
    QSettings store_;
};
