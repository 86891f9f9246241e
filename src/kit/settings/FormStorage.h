// A form placement that also keeps chosen properties of the form's components, and free values, in the form's section.
#pragma once

#include <QPointer>
#include <QStringList>

#include "kit/settings/FormPlacement.h"
#include "kit/settings/KitProperties.h"
#include "kit/settings/StoredValues.h"

namespace kit {

class TFormStorage : public TFormPlacement {
    Q_OBJECT

public:
    using TFormPlacement::TFormPlacement;

    // Entries such as "Board.Color": an object name and a property that the platform finds by name, in any case. The
    // components are looked up once the form is loaded; from then on an entry follows its component's name, and goes
    // when the component does.
    QStringList StoredProps() const;
    void SetStoredProps(const QStringList& entries);

    TStoredValues& StoredValues() { return storedValues_; }
    void SetStoredValues(const TStoredValues& values) { storedValues_.Assign(values); }

protected:
    void Loaded() override;
    void SavePlacement() override;
    void RestorePlacement() override;
    virtual void SaveProperties();
    virtual void RestoreProperties();

private:
    struct TEntry {
        QPointer<QObject> component;
        QString property;
    };

    void AttachComponents();
    void ForEachEntry(void (TPropsStorage::*operation)(const TPublishedProp&));

    QStringList unattached_;
    QList<TEntry> entries_;
    TStoredValues storedValues_{this};
};

}  // namespace kit
