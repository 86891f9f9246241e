#include "kit/settings/KitProperties.h"

#include <algorithm>

#include <QCoreApplication>
#include <QScopeGuard>

#include "kit/settings/Collection.h"
#include "kit/settings/PropertyText.h"
#include "platform/core/Numbers.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Form.h"

namespace kit {

namespace {

const QString CountKey = "Count";
const QString NoComponent = "(null)";
// A larger count comes from a damaged file; obeying it would use up time and memory.
constexpr int MaxCount = 10'000;

QString ItemKey(int index) {
    return "Item" + QString::number(index);
}

bool HoldsObject(const TPublishedProp& property) {
    return property.MetaType().flags().testFlag(QMetaType::PointerToQObject);
}

// Whether the property points at a component, rather than at a part of its own object such as a font.
bool IsReference(const TPublishedProp& property, const QObject* object) {
    return property.IsWritable() && (!object || object->parent() || !object->objectName().isEmpty());
}

// A component belongs to its form; without a form, to its parent, which is then a data module.
const QObject* OwnerOf(const QObject& component) {
    const TForm* form = GetParentForm(&component);
    return form ? form : component.parent();
}

QString RootName(const QObject& root) {
    if (!root.objectName().isEmpty())
        return root.objectName();
    const auto* form = qobject_cast<const TForm*>(&root);
    const QString type = form ? form->ClassName() : QString(root.metaObject()->className()).section("::", -1);
    return type.startsWith('T', Qt::CaseInsensitive) ? type.sliced(1) : type;
}

// Among the forms, and then among the data modules, which are children of the application.
const QObject* FindRoot(const QString& name) {
    const QObjectList roots = QObjectList(AllForms().begin(), AllForms().end()) + qApp->children();
    const auto found = std::ranges::find_if(
        roots, [&](const QObject* root) { return name.compare(RootName(*root), Qt::CaseInsensitive) == 0; });
    return found == roots.end() ? nullptr : *found;
}

}  // namespace

TPropInfoList::TPropInfoList(const QObject& object) : object_(object) {
    const QMetaObject& type = *object.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i)
        items_ << type.property(i);
    std::ranges::sort(items_, [](const auto& a, const auto& b) { return qstricmp(a.name(), b.name()) < 0; });
}

TPublishedProp TPropInfoList::Find(const QString& name) const {
    return FindPublishedProp(object_, name);
}

QString TPropsStorage::ReadString(const QString& section, const QString& key, const QString& defaultValue) {
    return OnReadString ? OnReadString(section, key, defaultValue) : QString();
}

void TPropsStorage::WriteString(const QString& section, const QString& key, const QString& value) {
    if (OnWriteString)
        OnWriteString(section, key, value);
}

void TPropsStorage::EraseSection(const QString& section) {
    if (OnEraseSection)
        OnEraseSection(section);
}

QString TPropsStorage::GetItemName(const QString& propertyName) const {
    return Prefix + propertyName;
}

std::unique_ptr<TPropsStorage> TPropsStorage::CreateStorage() const {
    return std::make_unique<TPropsStorage>();
}

// Qt's own properties begin with a small letter, the keys with a capital.
QString TPropsStorage::KeyOf(const TPublishedProp& property) const {
    const QString name = property.Name();
    return GetItemName(name.first(1).toUpper() + name.sliced(1));
}

void TPropsStorage::ForEachProperty(QObject& object, const QString& section, const QString& prefix,
                                    TOperation operation) const {
    const std::unique_ptr<TPropsStorage> storage = CreateStorage();
    *storage = *this;
    storage->Object = &object;
    storage->Section = section;
    storage->Prefix = prefix;
    const TPropInfoList properties(object);
    for (const QMetaProperty& property : properties.Items())
        (*storage.*operation)(TPublishedProp(property));
}

void TPropsStorage::ForEachItem(TCollection& collection, const QString& key, TOperation operation) const {
    for (int i = 0; i < collection.Count(); ++i)
        ForEachProperty(collection.Item(i), SubsectionOf(key), ItemKey(i) + Delimiter, operation);
}

void TPropsStorage::StoreAnyProperty(const TPublishedProp& property) {
    if (!property.IsValid())
        return;
    const QString key = KeyOf(property);
    const QVariant value = property.Read(*Object);
    const int type = property.MetaType().id();
    QString text;
    if (type == QMetaType::QStringList) {
        StoreStrings(key, value.toStringList());
    } else if (!HoldsObject(property)) {
        text = PropertyText(property, value).value_or("").trimmed();
    } else if (auto* object = value.value<QObject*>(); IsReference(property, object)) {
        text = ReferenceTo(object);
    } else if (object) {
        StoreObject(key, *object);
    }
    if (!text.isEmpty() || type == QMetaType::QString || type == QMetaType::QChar)
        WriteString(Section, key, text);
}

void TPropsStorage::StoreStrings(const QString& key, const QStringList& lines) {
    const QString section = SubsectionOf(key);
    EraseSection(section);
    if (!lines.isEmpty())
        WriteString(section, CountKey, QString::number(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        WriteString(section, ItemKey(i), lines[i]);
}

void TPropsStorage::StoreObject(const QString& key, QObject& object) {
    if (auto* collection = qobject_cast<TCollection*>(&object)) {
        EraseSection(SubsectionOf(key));
        WriteString(Section, key + '.' + CountKey, QString::number(collection->Count()));
        ForEachItem(*collection, key, &TPropsStorage::StoreAnyProperty);
    }
    ForEachProperty(object, Section, key, &TPropsStorage::StoreAnyProperty);
}

QString TPropsStorage::ReferenceTo(const QObject* component) const {
    if (!component)
        return NoComponent;
    const QObject* owner = OwnerOf(*component);
    const QString name = component->objectName();
    return !owner || owner == Owner || name.isEmpty() ? name : RootName(*owner) + '.' + name;
}

void TPropsStorage::LoadAnyProperty(const TPublishedProp& property) {
    try {
        if (property.IsValid())
            Load(property);
    } catch (const std::exception&) {
        // One bad value must not cost the user the other settings.
    }
}

void TPropsStorage::Load(const TPublishedProp& property) {
    const QString key = KeyOf(property);
    const QVariant value = property.Read(*Object);
    if (property.MetaType().id() == QMetaType::QStringList) {
        LoadStrings(key, property);
    } else if (HoldsObject(property)) {
        if (auto* object = value.value<QObject*>(); IsReference(property, object))
            LoadReference(key, property, object);
        else if (object)
            LoadObject(key, *object);
    } else if (const std::optional<QString> current = PropertyText(property, value)) {
        const bool isEmptyVariant = property.MetaType().id() == QMetaType::QVariant && current->isEmpty();
        const QString text = isEmptyVariant ? "" : ReadString(Section, key, *current).trimmed();
        if (const std::optional<QVariant> stored = PropertyValue(property, text))
            property.Write(*Object, *stored);
    }
}

void TPropsStorage::LoadStrings(const QString& key, const TPublishedProp& property) {
    const QString section = SubsectionOf(key);
    const int count = StoredIntDef(ReadString(section, CountKey, "0"), 0);
    if (count <= 0 || count > MaxCount)
        return;
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << ReadString(section, ItemKey(i), {});
    property.Write(*Object, lines);
}

void TPropsStorage::LoadObject(const QString& key, QObject& object) {
    if (auto* collection = qobject_cast<TCollection*>(&object)) {
        const int count = StoredIntDef(ReadString(Section, key + '.' + CountKey, {}), collection->Count());
        collection->BeginUpdate();
        const auto endUpdate = qScopeGuard([&] { collection->EndUpdate(); });
        if (count != collection->Count() && count >= 0 && count <= MaxCount) {
            collection->Clear();
            for (int i = 0; i < count; ++i)
                collection->Add();
        }
        ForEachItem(*collection, key, &TPropsStorage::LoadAnyProperty);
    }
    ForEachProperty(object, Section, key, &TPropsStorage::LoadAnyProperty);
}

void TPropsStorage::LoadReference(const QString& key, const TPublishedProp& property, const QObject* current) {
    const QString currentText = ReferenceTo(current);
    const QString text = ReadString(Section, key, currentText).trimmed();
    if (text == currentText)
        return;
    QObject* component = nullptr;
    if (text.compare(NoComponent, Qt::CaseInsensitive) != 0) {
        const qsizetype dot = text.indexOf('.');
        const QObject* root = dot > 0 ? FindRoot(text.first(dot).trimmed()) : Owner;
        if (!root)
            return;
        component = FindComponent(*root, text.sliced(dot + 1).trimmed());
    }
    // A component of another class than the property's is refused by the write.
    property.Write(*Object, component ? QVariant::fromValue(component) : QVariant(property.MetaType()));
}

}  // namespace kit
