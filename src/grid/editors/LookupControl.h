// The data side of a control that offers the records of one data set and writes the key of the chosen record into the
// current record of another. Without a data field it only holds the key.
#pragma once

#include <memory>

#include <QAbstractScrollArea>

#include "grid/editors/SpecRow.h"
#include "grid/editors/TextSearch.h"
#include "platform/data/DataLink.h"

namespace grid {

class TDBLookupControl : public QAbstractScrollArea {
    Q_OBJECT

public:
    ~TDBLookupControl() override;

    // Field names are separated by ";". A missing field throws as soon as its data set is open.
    TDataSource* DataSource() const { return dataLink_->DataSource(); }
    void SetDataSource(TDataSource* source) { dataLink_->SetDataSource(source); }
    QString DataField() const { return dataField_; }
    void SetDataField(const QString& names);
    bool ReadOnly() const { return dataLink_->ReadOnly(); }
    void SetReadOnly(bool readOnly) { dataLink_->SetReadOnly(readOnly); }

    // When the data field is a lookup field, it defines these two: they read as empty and throw when set.
    TDataSource* ListSource() const { return lookupField_ ? nullptr : listLink_->DataSource(); }
    void SetListSource(TDataSource* source);
    QString KeyField() const { return lookupField_ ? QString() : keyField_; }
    void SetKeyField(const QString& names);
    QString ListField() const { return listField_; }
    void SetListField(const QString& names);
    // Which of the list fields is searched and gives the control's text.
    int ListFieldIndex() const { return listFieldIndex_; }
    void SetListFieldIndex(int index);

    QVariant KeyValue() const { return keyValue_; }
    void SetKeyValue(const QVariant& key);
    TSpecRow& SpecRow() { return specRow_; }
    const TSpecRow& SpecRow() const { return specRow_; }

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }

    virtual bool CanModify() const;
    // Backspace and Escape end the search; a printable key chooses the first record that starts with what was typed.
    virtual void HandleSearchKey(QChar key, TTypedText::TClock::time_point now = TTypedText::TClock::now());

signals:
    // The user has chosen a key.
    void OnClick();

protected:
    explicit TDBLookupControl(QWidget* parent);

    TDataLink& ListLink() const { return *listLink_; }
    // Null until the list is open and its fields are known; the three below are valid only then.
    TDataSet* ListDataSet() const;
    const QList<TField*>& ListFields() const { return listFields_; }
    TField* ShownField() const { return shownField_; }
    // Of the record that the list's fields show.
    QVariant ListKey() const { return ListDataSet()->FieldValues(keyField_); }

    // Of the frame, above and below together.
    virtual int BorderHeight() const { return 2 * frameWidth(); }
    // Of a row in the control's font.
    virtual int TextHeight() const;
    // Of the special row; 0 while it is hidden.
    virtual int SpecRowTextHeight() const;

    // Moves the list to the key's record.
    virtual bool FindKeyInList();
    // Writes the key to the data fields, or keeps it when there are none.
    virtual void ChooseKeyValue(const QVariant& key);
    // Chooses the list's current record, leaving the list where it is.
    void ChooseCurrentRecord();
    void ChooseSpecRow();
    bool Selecting() const { return selecting_; }
    void EndSearch() { typedText_.Clear(); }

    virtual void AfterKeyValueChange();
    virtual void SpecRowChange();
    // The edited data set has been opened, closed or redefined.
    virtual void DataLinkStateChanged();
    // The list has been opened, closed or redefined.
    virtual void ListLinkStateChanged();
    // The records in view have changed.
    virtual void UpdateRows() = 0;
    // A font, a colour or the special row has changed.
    virtual void LookChanged() = 0;

private:
    class TLookupCtrlDataLink;
    class TLookupCtrlListLink;

    void CheckNotCircular() const;
    void CheckNotLookup() const;
    void SetLookupField(TField* field);
    void TakeKeyFromRecord(const TField* changed);

    QString dataField_;
    QList<TField*> dataFields_;
    // The fields that hold the key: the data fields, or the key fields of the lookup field.
    QString masterField_;
    QList<TField*> masterFields_;
    QPointer<TField> lookupField_;
    TDataSource lookupSource_;

    QString keyField_;
    QString listField_;
    int listFieldIndex_ = 0;
    QList<TField*> listFields_;
    TField* shownField_ = nullptr;

    QVariant keyValue_;
    TTypedText typedText_;
    bool selecting_ = false;
    TColor color_ = clWindow;
    TFont font_;
    TSpecRow specRow_;
    // Last, so that they are gone before the source above could notify them.
    std::unique_ptr<TDataLink> dataLink_;
    std::unique_ptr<TDataLink> listLink_;
};

}  // namespace grid
