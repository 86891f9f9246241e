#include "platform/ui/data/DBLookupComboBox.h"

#include <QWheelEvent>

#include "platform/ui/Application.h"

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // One long name in a reference table must not widen the dialog.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    connect(&link_, &TFieldDataLink::OnDataChange, this, &TDBLookupComboBox::ShowField);
    connect(&link_, &TFieldDataLink::OnActiveChange, this, &TDBLookupComboBox::FillList);
    connect(&link_, &TFieldDataLink::OnFocusRequest, this, qOverload<>(&QWidget::setFocus));
    connect(this, &QComboBox::activated, this, &TDBLookupComboBox::Choose);
}

TDataSet* TDBLookupComboBox::ListDataSet() const {
    TDataSet* list = Field() ? Field()->LookupDataSet() : nullptr;
    return list && list->Active() ? list : nullptr;
}

void TDBLookupComboBox::FillList() {
    clear();
    if (TDataSet* list = ListDataSet()) {
        TDataSource source(list);
        TDataLink rows;
        rows.SetBufferCount(list->RecordCount());
        rows.SetDataSource(&source);
        const TField* name = list->FieldByName(Field()->LookupResultField());
        for (int row = 0; row < rows.RecordCount(); ++row) {
            const auto view = rows.ViewRow(row);
            addItem(name->DisplayText(), list->FieldValues(Field()->LookupKeyFields()));
        }
    }
    setCurrentIndex(IndexOfField());
}

int TDBLookupComboBox::IndexOfField() const {
    return ListDataSet() ? findData(link_.DataSet()->FieldValues(Field()->KeyFields())) : -1;
}

void TDBLookupComboBox::ShowField() {
    setCurrentIndex(IndexOfField());
    // The field has looked its name up just now: when the list disagrees, the list is out of date.
    if (currentText() != (Field() ? Field()->DisplayText() : QString()))
        FillList();
}

void TDBLookupComboBox::Choose(int index) {
    if (index == IndexOfField())
        return;
    const QVariant key = itemData(index);
    Guarded([&] {
        if (link_.Edit())
            link_.DataSet()->SetFieldValues(Field()->KeyFields(), key);
    });
    setCurrentIndex(IndexOfField());
}

void TDBLookupComboBox::showPopup() {
    FillList();
    QComboBox::showPopup();
}

void TDBLookupComboBox::showEvent(QShowEvent* event) {
    FillList();
    QComboBox::showEvent(event);
}

void TDBLookupComboBox::wheelEvent(QWheelEvent* event) {
    // A wheel turned in passing must not change the record.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}
