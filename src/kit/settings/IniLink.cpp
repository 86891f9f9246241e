#include "kit/settings/IniLink.h"

#include "kit/settings/FormPlacement.h"

namespace kit {

TIniLink::~TIniLink() {
    SetStorage(nullptr);
}

void TIniLink::SetStorage(TFormPlacement* storage) {
    if (storage == storage_)
        return;
    if (storage_)
        storage_->links_.removeOne(this);
    storage_ = storage;
    if (storage_)
        storage_->links_.append(this);
}

TCustomIniFile* TIniLink::IniObject() const {
    return storage_ ? storage_->IniFileObject() : nullptr;
}

QString TIniLink::RootSection() const {
    return storage_ && !storage_->iniSection_.isEmpty() ? storage_->iniSection_ + '\\' : QString();
}

void TIniLink::SaveToIni() {
    emit OnSave();
}

void TIniLink::LoadFromIni() {
    emit OnLoad();
}

}  // namespace kit
