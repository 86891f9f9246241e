// A date edit for one field of the current record. It changes the day and keeps the field's time of day.
#pragma once

#include "kit/controls/DateEdit.h"
#include "platform/ui/data/DataAware.h"
#include "platform/ui/data/EditLink.h"

namespace kit {

class TDBDateEdit : public TCustomDateEdit, public TDataAware<TEditLink> {
    Q_OBJECT

public:
    explicit TDBDateEdit(QWidget* parent = nullptr);

    void SetReadOnly(bool readOnly) override;

protected:
    bool GetReadOnly() const override { return link_.ReadOnly(); }
    bool TextLocked() const override { return !link_.CanModify(); }
    bool EditCanModify() override { return link_.Edit(); }
    void AcceptValue(const QVariant& value) override;
    bool KeyDown(const QKeyEvent& event) override;
    void DoExit() override;

private:
    void DataChange();
    void EditingChange();
    void UpdateData();
};

}  // namespace kit
