#include "platform/core/RegIniFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/core/Exception.h"

namespace {

// Each root is a store of its own, in the order of TRegistryRoot.
constexpr const char* StoreNames[] = {"user", "machine", "config", "classes", "users", "dynamic"};

QString ProgramName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The store tells upper from lower case, and takes either slash for a step down.
QString SubkeyPath(const QString& path) {
    return path.toCaseFolded();
}

QString ValuePath(const QString& section, const QString& key) {
    return SubkeyPath(section) + '/' + key.toCaseFolded().toUtf8().toPercentEncoding();
}

}  // namespace

TRegIniFile::TRegIniFile(const QString& keyPath, TRegistryRoot root, bool readOnly)
    : keyPath_(keyPath),
      readOnly_(readOnly),
      store_(root == TRegistryRoot::CurrentUser ? QSettings::UserScope : QSettings::SystemScope, ProgramName(),
             StoreNames[int(root)]) {
    store_.setFallbacksEnabled(false);
    store_.beginGroup(SubkeyPath(keyPath));
}

std::optional<QString> TRegIniFile::Find(const QString& section, const QString& key) const {
    const QVariant value = store_.value(ValuePath(section, key));
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

void TRegIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Require(!readOnly_);
    store_.setValue(ValuePath(section, key), value);
}

void TRegIniFile::EraseSection(const QString& section) {
    Require(!readOnly_);
    if (!section.isEmpty())  // To the store an empty name means everything.
        store_.remove(SubkeyPath(section));
}

void TRegIniFile::UpdateFile() {
    store_.sync();
    Require(store_.status() != QSettings::AccessError);
}

void TRegIniFile::Require(bool writable) const {
    if (!writable)
        throw EStreamError(QString("Не удалось записать настройки %1").arg(keyPath_));
}
