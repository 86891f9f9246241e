// Plain routines on a settings object, a window's placement among them. Without a settings object they read the default
// and write nothing.
#pragma once

#include <QObject>

#include "platform/core/CustomIniFile.h"

class TForm;

namespace kit {

// "TMoveForm" for a form, "TMoveFormdbgMoves" for a control on it, "TMoveForm.fsMove" for any other of its components.
QString GetDefaultSection(const QObject* component);
QString GetDefaultIniName();
QString GetDefaultIniRegKey();

QString IniReadString(const TCustomIniFile* ini, const QString& section, const QString& key,
                      const QString& defaultValue = {});
// A text in quotes of its own reads back with them.
void IniWriteString(TCustomIniFile* ini, const QString& section, const QString& key, const QString& value);
int IniReadInteger(const TCustomIniFile* ini, const QString& section, const QString& key, int defaultValue);
void IniWriteInteger(TCustomIniFile* ini, const QString& section, const QString& key, int value);
void IniEraseSection(TCustomIniFile* ini, const QString& section);

void WriteFormPlacement(TForm& form, TCustomIniFile* ini, const QString& section);
// Does not show a hidden form.
void ReadFormPlacement(TForm& form, const TCustomIniFile* ini, const QString& section, bool loadState,
                       bool loadPosition);

}  // namespace kit
