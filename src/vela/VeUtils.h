// The library's small routines on texts, files, forms and properties.
#pragma once

#include <QMetaProperty>
#include <QStringList>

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

// A property that a language file or a caller names: one that the object's class declares, or one that stands for
// what Qt's own actions and controls keep elsewhere. A hint is its short part and its long part, split by "|".
class TPublishedProp {
public:
    struct TStandIn;

    TPublishedProp() = default;
    explicit TPublishedProp(const QMetaProperty& property) : property_(property) {}
    explicit TPublishedProp(const TStandIn& standIn) : standIn_(&standIn) {}

    bool IsValid() const { return standIn_ || property_.isValid(); }
    QString Name() const;
    QMetaType MetaType() const;
    // Of an object of the class it was found in; another gives nothing.
    QVariant Read(const QObject& object) const;
    // False when the property is read-only or the value does not fit.
    bool Write(QObject& object, const QVariant& value) const;

private:
    QMetaProperty property_;
    const TStandIn* standIn_ = nullptr;
};

// Not valid when there is no such property. "Caption" also finds the text or title of Qt's own controls, "Hint" their
// tips, "Items" the items of a list or combo box and "Lines" the lines of a text edit.
TPublishedProp FindPublishedProp(const QObject& object, const QString& name);
// Both are false when there is no writable property of that name and type.
bool SetStrPropByName(QObject& object, const QString& name, const QString& text);
// The value is a string list, which is copied, or a pointer to an object.
bool SetObjectPropByName(QObject& object, const QString& name, const QVariant& value);

}  // namespace vela
