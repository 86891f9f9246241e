// Reaches a property of a component by the name that a settings or language file gives it.
#pragma once

#include <QMetaProperty>
#include <QString>

// A hint is a short part, the tip, and a long part, the status bar's text, split at the first "|": "a|b|c" has "a" and
// "b|c". Without a "|", both are the whole hint.
QString GetShortHint(const QString& hint);
QString GetLongHint(const QString& hint);

// A property that a file or a caller names: one that the object's class declares, or one that stands for what Qt's own
// actions and controls keep elsewhere or lack.
class TPublishedProp {
public:
    struct TStandIn;

    TPublishedProp() = default;
    // The name, when given, is the one the property is known by instead of its own.
    explicit TPublishedProp(const QMetaProperty& property, const char* name = nullptr)
        : property_(property), name_(name) {}
    explicit TPublishedProp(const TStandIn& standIn) : standIn_(&standIn) {}

    bool IsValid() const { return standIn_ || property_.isValid(); }
    QString Name() const;
    QMetaType MetaType() const;
    bool IsWritable() const { return standIn_ || property_.isWritable(); }
    // Not valid for a stand-in; it tells an enumeration or a set.
    const QMetaProperty& MetaProperty() const { return property_; }
    // Of an object of the class it was found in; another gives nothing.
    QVariant Read(const QObject& object) const;
    // False when the property is read-only or the value does not fit.
    bool Write(QObject& object, const QVariant& value) const;

private:
    QMetaProperty property_;
    const char* name_ = nullptr;
    const TStandIn* standIn_ = nullptr;
};

// Without regard to case; not valid when there is no such property. "Caption" also finds the text or title of Qt's own
// controls, "Hint" their tips (an action's hint is its own, empty until set), "Items" the items of a list or combo box
// and "Lines" the lines of a text edit. Every component has a "Tag"; every control its "Left", "Top", "Width" and
// "Height" in the parent, its "TabOrder" among the parent's controls, "TabStop" and "HelpContext". These stand in
// for what Qt's classes declare by the same name, but not for what our own classes declare.
TPublishedProp FindPublishedProp(const QObject& object, const QString& name);
