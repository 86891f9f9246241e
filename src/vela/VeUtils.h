// The library's small routines on texts, files, forms and properties.
#pragma once

#include <QStringList>

#include "platform/ui/PublishedProp.h"

class TForm;

namespace vela {

// Without regard to case; the inserted text is not searched again.
QString ReplaceAllText(QString text, const QString& oldText, const QString& newText);
// Appends the pieces between the delimiters, empty ones too; a delimiter at the very end adds nothing.
void SplitToStrings(const QString& text, const QString& delimiter, QStringList* list);

// False for a folder.
bool FileExists(const QString& fileName);
// Ends with a separator.
QString ProgramFolder();

// The youngest form of that name, in any case; null when there is none.
TForm* FindFormByName(const QString& name);
// What lies on the form, at any depth, except what lies on its dialogs and child windows.
QObjectList ComponentsOf(const TForm& form);
// True while the form that the component lies on is being built.
bool IsLoading(const QObject& component);

// Found by the platform, so that a language file reaches the same properties as the stored settings.
using ::FindPublishedProp;
using ::TPublishedProp;

// Both are false when there is no writable property of that name and type.
bool SetStrPropByName(QObject& object, const QString& name, const QString& text);
// The value is a string list, which is copied, or a pointer to an object.
bool SetObjectPropByName(QObject& object, const QString& name, const QVariant& value);

}  // namespace vela
