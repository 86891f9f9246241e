#include "platform/core/CustomIniFile.h"

#include "platform/core/Numbers.h"

QString TCustomIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    return Find(section, key).value_or(defaultValue);
}

int TCustomIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    return StoredIntDef(ReadString(section, key), defaultValue);
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TCustomIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}
