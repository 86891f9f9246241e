#include "kit/settings/FormStorage.h"

#include <functional>
#include <utility>

#include "kit/settings/KitSettings.h"
#include "platform/core/Reflection.h"

namespace kit {

QStringList TFormStorage::StoredProps() const {
    QStringList texts = unattached_;
    for (const auto& [component, property] : entries_) {
        if (component)
            texts << component->objectName() + '.' + property;
    }
    return texts;
}

void TFormStorage::SetStoredProps(const QStringList& entries) {
    unattached_ = entries;
    entries_.clear();
    if (!IsLoading())
        AttachComponents();
}

void TFormStorage::Loaded() {
    TFormPlacement::Loaded();
    AttachComponents();
}

void TFormStorage::AttachComponents() {
    for (const QString& text : std::exchange(unattached_, {})) {
        QObject* component = parent() ? FindComponent(*parent(), text.section('.', 0, 0).trimmed()) : nullptr;
        const QString property = text.section('.', 1).trimmed();
        if (component && !property.isEmpty())
            entries_.append({component, property});
    }
}

void TFormStorage::SavePlacement() {
    TFormPlacement::SavePlacement();
    SaveProperties();
    storedValues_.SaveValues();
}

void TFormStorage::RestorePlacement() {
    TFormPlacement::RestorePlacement();
    MarkRestored();
    RestoreProperties();
    storedValues_.RestoreValues();
}

void TFormStorage::SaveProperties() {
    ForEachEntry(&TPropsStorage::StoreAnyProperty);
}

void TFormStorage::RestoreProperties() {
    ForEachEntry(&TPropsStorage::LoadAnyProperty);
}

void TFormStorage::ForEachEntry(void (TPropsStorage::*operation)(const TPublishedProp&)) {
    TPropsStorage storage;
    storage.Owner = parent();
    storage.Section = IniSection();
    storage.OnReadString = std::bind_front(&TFormStorage::ReadIniString, this);
    storage.OnWriteString = std::bind_front(&TFormStorage::WriteIniString, this);
    storage.OnEraseSection = std::bind_front(IniEraseSection, IniFileObject());
    for (const auto& [component, property] : QList(entries_)) {
        if (!component)
            continue;
        storage.Object = component;
        storage.Prefix = component->objectName() + TPropsStorage::Delimiter;
        (storage.*operation)(TPropInfoList(*component).Find(property));
    }
}

}  // namespace kit
