// A drop-down list for a lookup field: it offers the rows of the field's lookup data set, and a choice writes that
// row's key into the current record. The lookup data set is never moved.
#pragma once

#include <QComboBox>

#include "platform/ui/data/DataAware.h"

class TDBLookupComboBox : public QComboBox, public TDataAware<> {
    Q_OBJECT

public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);

    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) { link_.SetReadOnly(readOnly); }

    void showPopup() override;

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Null unless it is open.
    TDataSet* ListDataSet() const;
    void FillList();
    int IndexOfField() const;
    void ShowField();
    void Choose(int index);
};
