// Lets a component keep data of its own in a form's settings object, at the moments when the form saves and restores.
#pragma once

#include <QObject>

#include "platform/core/CustomIniFile.h"

namespace kit {

class TFormPlacement;

class TIniLink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~TIniLink() override;

    // None once the storage is gone.
    TFormPlacement* Storage() const { return storage_; }
    void SetStorage(TFormPlacement* storage);

    // Open during OnSave and OnLoad, otherwise none.
    TCustomIniFile* IniObject() const;
    // The section that was given to the storage, and a backslash; empty when the storage uses its default section.
    QString RootSection() const;

    virtual void SaveToIni();
    virtual void LoadFromIni();

signals:
    void OnSave();
    void OnLoad();

private:
    TFormPlacement* storage_ = nullptr;
};

}  // namespace kit
