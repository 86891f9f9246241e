// The program's name and version, from the version block that the build generates.
#pragma once

#include <QString>

// Empty for a key that the block does not have.
QString QueryVersionValue(const QString& key);
QString GetFileVersion();
QString GetInternalName();

// The first and the fourth number: "1.0.1.30" gives "1.30".
QString GetVersionText(QString fileVersion = GetFileVersion());
