#include "grid/editors/LookupControl.h"

#include <algorithm>
#include <utility>

#include <QScopedValueRollback>

#include "grid/editors/ListPainting.h"
#include "grid/editors/LookupKeys.h"

namespace grid {

class TDBLookupControl::TLookupCtrlDataLink : public TDataLink {
public:
    explicit TLookupCtrlDataLink(TDBLookupControl& control) : control_(control) {}

private:
    void ActiveChanged() override { control_.DataLinkStateChanged(); }
    void RecordChanged(TField* field) override { control_.TakeKeyFromRecord(field); }
    void FocusControl(TField*& field) override {
        if (control_.dataFields_.contains(field) && control_.isVisible() && control_.isEnabled()) {
            field = nullptr;
            control_.setFocus();
        }
    }

    TDBLookupControl& control_;
};

class TDBLookupControl::TLookupCtrlListLink : public TDataLink {
public:
    explicit TLookupCtrlListLink(TDBLookupControl& control) : control_(control) {}

private:
    void ActiveChanged() override { control_.ListLinkStateChanged(); }
    void DataSetChanged() override { control_.UpdateRows(); }

    TDBLookupControl& control_;
};

TDBLookupControl::TDBLookupControl(QWidget* parent)
    : QAbstractScrollArea(parent),
      specRow_([this] { return color_; }, [this] { return font_; }),
      dataLink_(std::make_unique<TLookupCtrlDataLink>(*this)),
      listLink_(std::make_unique<TLookupCtrlListLink>(*this)) {
    connect(&font_, &TFont::OnChange, this, &TDBLookupControl::LookChanged);
    connect(&specRow_, &TSpecRow::OnChanged, this, &TDBLookupControl::SpecRowChange);
}

TDBLookupControl::~TDBLookupControl() = default;

void TDBLookupControl::SetDataField(const QString& names) {
    if (std::exchange(dataField_, names) != names)
        DataLinkStateChanged();
}

void TDBLookupControl::SetListSource(TDataSource* source) {
    CheckNotLookup();
    listLink_->SetDataSource(source);
}

void TDBLookupControl::SetKeyField(const QString& names) {
    CheckNotLookup();
    if (std::exchange(keyField_, names) != names)
        ListLinkStateChanged();
}

void TDBLookupControl::SetListField(const QString& names) {
    if (std::exchange(listField_, names) != names)
        ListLinkStateChanged();
}

void TDBLookupControl::SetListFieldIndex(int index) {
    if (std::exchange(listFieldIndex_, index) != index)
        ListLinkStateChanged();
}

void TDBLookupControl::SetKeyValue(const QVariant& key) {
    if (KeyValuesEqual(keyValue_, key))
        return;
    keyValue_ = key;
    AfterKeyValueChange();
}

void TDBLookupControl::SetColor(TColor color) {
    color_ = color;
    LookChanged();
}

bool TDBLookupControl::CanModify() const {
    if (!ListDataSet() || ReadOnly())
        return false;
    if (!DataSource() || dataField_.isEmpty())
        return true;
    return !masterFields_.isEmpty() && std::ranges::all_of(masterFields_, &TField::CanModify);
}

void TDBLookupControl::HandleSearchKey(QChar key, TTypedText::TClock::time_point now) {
    if (!ListDataSet() || shownField_->FieldKind() != fkData || !shownField_->IsString())
        return;
    if (key == u'\b' || key == u'\x1B')
        EndSearch();
    if (key < u' ' || !CanModify())
        return;
    const QString wanted = typedText_.With(key, now);
    if (wanted.size() < TTypedText::MaxLength &&
        LocateFirstText(*ListDataSet(), shownField_->FieldName(), wanted, true)) {
        ChooseKeyValue(ListKey());
        typedText_.SetText(wanted);
    }
}

int TDBLookupControl::TextHeight() const {
    return grid::TextHeight(font_);
}

int TDBLookupControl::SpecRowTextHeight() const {
    return specRow_.Visible() ? grid::TextHeight(*specRow_.Font()) : 0;
}

TDataSet* TDBLookupControl::ListDataSet() const {
    // While its controls are disabled, a data set may close without the link hearing of it.
    TDataSet* dataSet = listLink_->DataSet();
    return shownField_ && dataSet && dataSet->Active() ? dataSet : nullptr;
}

bool TDBLookupControl::FindKeyInList() {
    return ListDataSet() && LocateKey(*ListDataSet(), keyField_, keyValue_);
}

void TDBLookupControl::ChooseKeyValue(const QVariant& key) {
    if (masterFields_.isEmpty())
        SetKeyValue(key);
    else if (dataLink_->Edit())
        AssignKeyToFields(*dataLink_->DataSet(), masterField_, key);
    viewport()->update();
    emit OnClick();
}

void TDBLookupControl::ChooseCurrentRecord() {
    if (ListDataSet()->IsEmpty() || KeyValuesEqual(ListKey(), keyValue_))
        return;
    const QScopedValueRollback selecting(selecting_, true);
    ChooseKeyValue(ListKey());
}

void TDBLookupControl::ChooseSpecRow() {
    if (!KeyValuesEqual(specRow_.Value(), keyValue_))
        ChooseKeyValue(specRow_.Value());
}

void TDBLookupControl::AfterKeyValueChange() {
    specRow_.SetSelected(specRow_.Visible() && (KeyValuesEqual(keyValue_, specRow_.Value()) ||
                                                (!selecting_ && specRow_.ShowIfNotInKeyList() && !FindKeyInList())));
}

void TDBLookupControl::SpecRowChange() {
    LookChanged();
    AfterKeyValueChange();
}

void TDBLookupControl::ListLinkStateChanged() {
    shownField_ = nullptr;
    listFields_.clear();
    if (!listLink_->Active() || keyField_.isEmpty())
        return;
    CheckNotCircular();
    const TDataSet& list = *listLink_->DataSet();
    const QList<TField*> keyFields = list.FieldList(keyField_);
    listFields_ = list.FieldList(listField_);
    if (lookupField_) {
        shownField_ = list.FieldByName(lookupField_->LookupResultField());
        if (!listFields_.contains(shownField_))
            listFields_.prepend(shownField_);
        return;
    }
    if (listFields_.isEmpty())
        listFields_ = keyFields;
    shownField_ = listFields_.value(listFieldIndex_, listFields_.value(0));
}

void TDBLookupControl::CheckNotCircular() const {
    if (!dataLink_->Active() || !listLink_->Active())
        return;
    if (dataLink_->DataSource()->IsLinkedTo(listLink_->DataSet()))
        throw EDatabaseError("Circular datalinks are not allowed");
}

void TDBLookupControl::CheckNotLookup() const {
    if (lookupField_)
        throw EDatabaseError("Property already defined by lookup field");
}

void TDBLookupControl::DataLinkStateChanged() {
    dataFields_.clear();
    masterFields_.clear();
    TField* lookupField = nullptr;
    if (dataLink_->Active() && !dataField_.isEmpty()) {
        CheckNotCircular();
        const TDataSet& data = *dataLink_->DataSet();
        dataFields_ = data.FieldList(dataField_);
        if (dataFields_.size() == 1 && dataFields_.front()->FieldKind() == fkLookup)
            lookupField = dataFields_.front();
        masterField_ = lookupField ? lookupField->KeyFields() : dataField_;
        masterFields_ = data.FieldList(masterField_);
    }
    SetLookupField(lookupField);
    TakeKeyFromRecord(nullptr);
}

void TDBLookupControl::SetLookupField(TField* field) {
    if (field == lookupField_)
        return;
    listLink_->SetDataSource(nullptr);
    lookupField_ = field;
    keyField_ = field ? field->LookupKeyFields() : QString();
    lookupSource_.SetDataSet(field ? field->LookupDataSet() : nullptr);
    if (field)
        listLink_->SetDataSource(&lookupSource_);
}

void TDBLookupControl::TakeKeyFromRecord(const TField* changed) {
    if (!changed || dataFields_.contains(changed))
        SetKeyValue(masterFields_.isEmpty() ? QVariant() : dataLink_->DataSet()->FieldValues(masterField_));
}

}  // namespace grid
