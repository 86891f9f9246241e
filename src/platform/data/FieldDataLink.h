// The link of a control that shows and edits one field of the current record.
#pragma once

#include <QObject>
#include <QPointer>

#include "platform/data/DataLink.h"

class TFieldDataLink : public QObject, public TDataLink {
    Q_OBJECT

public:
    using QObject::QObject;

    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    // Null while the link is not active or the data set has no such field.
    TField* Field() const { return field_; }

    // For a lookup field: whether its key fields can be modified.
    bool CanModify() const;
    // Puts the record into edit when the field can be modified; returns Editing.
    bool Edit();
    // The control holds a change: OnUpdateData will ask for it.
    void SetModified() { modified_ = true; }
    bool Modified() const { return modified_; }
    // Drops the control's change and has it show the field again.
    void Reset();

signals:
    // Show the field's value, or nothing when there is no field.
    void OnDataChange();
    void OnEditingChange();
    // Write the control's value into the field.
    void OnUpdateData();
    void OnActiveChange();
    void OnFocusRequest();

private:
    void ActiveChanged() override;
    void EditingChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;
    void FocusControl(TField*& field) override;
    void BindField();

    QString fieldName_;
    QPointer<TField> field_;
    bool modified_ = false;
};
