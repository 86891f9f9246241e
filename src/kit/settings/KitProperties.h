// Writes the properties of objects into settings and reads them back, by what the meta-object system knows of them.
#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "platform/ui/PublishedProp.h"

namespace kit {

class TCollection;

// The properties that an object's class declares, sorted by name.
class TPropInfoList {
public:
    explicit TPropInfoList(const QObject& object);

    const QList<QMetaProperty>& Items() const { return items_; }
    // Without regard to case; not valid when there is no such property. It also finds what Qt's own actions and
    // controls keep elsewhere, such as their hints.
    TPublishedProp Find(const QString& name) const;

private:
    const QObject& object_;
    QList<QMetaProperty> items_;
};

// Lives for one save or restore. Its keys are the prefix and a property's name, in the section.
class TPropsStorage {
public:
    static constexpr QChar Delimiter = u'_';

    virtual ~TPropsStorage() = default;

    void StoreAnyProperty(const TPublishedProp& property);
    // A property that fails to take its value is passed over.
    void LoadAnyProperty(const TPublishedProp& property);

    QObject* Object = nullptr;
    // References to its components are stored by their bare names.
    QObject* Owner = nullptr;
    QString Prefix;
    QString Section;

    std::function<QString(const QString& section, const QString& key, const QString& defaultValue)> OnReadString;
    std::function<void(const QString& section, const QString& key, const QString& value)> OnWriteString;
    std::function<void(const QString& section)> OnEraseSection;

protected:
    virtual QString ReadString(const QString& section, const QString& key, const QString& defaultValue);
    virtual void WriteString(const QString& section, const QString& key, const QString& value);
    virtual void EraseSection(const QString& section);
    virtual QString GetItemName(const QString& propertyName) const;
    virtual std::unique_ptr<TPropsStorage> CreateStorage() const;

private:
    using TOperation = void (TPropsStorage::*)(const TPublishedProp&);

    QString KeyOf(const TPublishedProp& property) const;
    QString SubsectionOf(const QString& key) const { return Section + '.' + key; }
    void ForEachProperty(QObject& object, const QString& section, const QString& prefix, TOperation operation) const;
    void ForEachItem(TCollection& collection, const QString& key, TOperation operation) const;

    void StoreStrings(const QString& key, const QStringList& lines);
    void StoreObject(const QString& key, QObject& object);
    void Load(const TPublishedProp& property);
    void LoadStrings(const QString& key, const TPublishedProp& property);
    void LoadObject(const QString& key, QObject& object);
    void LoadReference(const QString& key, const TPublishedProp& property, const QObject* current);

    QString ReferenceTo(const QObject* component) const;
};

}  // namespace kit
