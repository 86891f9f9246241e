#include "grid/columns/Column.h"

#include <QFontMetrics>

#include "grid/DataGrid.h"
#include "grid/columns/ColumnValues.h"
#include "grid/layout/ColumnFitter.h"
#include "platform/data/DataSet.h"

namespace grid {

namespace {

constexpr int WidthWithoutGrid = 64;
constexpr int TextPadding = 4;

int DigitWidth(const QFontMetrics& metrics) {
    return std::max(metrics.horizontalAdvance(u'0'), 1);
}

}  // namespace

TColumn::TColumn(TDataGridColumns& collection)
    : collection_(collection), font_([this] { return Grid() ? Grid()->Font() : nullptr; }, [this] { Changed(); }) {}

TColumn::~TColumn() = default;

void TColumn::CreateParts() {
    title_ = CreateTitle();
    footer_ = CreateFooter();
    footers_ = CreateFooters();
    editButtons_ = CreateEditButtons();
    specRow_ = std::make_unique<TSpecRow>([this] { return Color(); }, [this] { return *Font(); });
    QObject::connect(specRow_.get(), &TSpecRow::OnChanged, specRow_.get(), [this] { Changed(); });
    baseWidth_ = Width();
}

std::unique_ptr<TGridEditButtons> TColumn::CreateEditButtons() {
    return std::make_unique<TGridEditButtons>([this] { Changed(); });
}

std::unique_ptr<TColumnFooter> TColumn::CreateFooter() {
    return std::make_unique<TColumnFooter>(*this);
}

std::unique_ptr<TColumnFooters> TColumn::CreateFooters() {
    return std::make_unique<TColumnFooters>(*this);
}

std::unique_ptr<TColumnTitle> TColumn::CreateTitle() {
    return std::make_unique<TColumnTitle>(*this);
}

TCustomDataGrid* TColumn::Grid() const {
    return collection_.Grid();
}

int TColumn::Index() const {
    return collection_.IndexOf(this);
}

void TColumn::SetIndex(int index) {
    const TColumnsBatch batch(collection_);
    TField* field = WriteThroughField();
    const TField* displaced = collection_.Holds(index) ? collection_[index].Field() : nullptr;
    if (field && displaced)
        field->SetIndex(displaced->Index());
    collection_.Move(Index(), index);
}

void TColumn::Changed() {
    collection_.Update();
}

void TColumn::RepaintGrid() {
    if (Grid())
        Grid()->Invalidate();
}

void TColumn::Assign(const TColumn& source) {
    if (&source == this)
        return;
    const TColumnsBatch batch(collection_);
    RestoreDefaults();
    SetFieldName(source.fieldName_);
    minWidth_ = source.minWidth_;
    maxWidth_ = source.maxWidth_;
    baseWidth_ = source.baseWidth_;
    autoFitColWidth_ = source.autoFitColWidth_;
    visible_ = source.visible_;

    own_.color = source.own_.color;
    own_.imeMode = source.own_.imeMode;
    own_.imeName = source.own_.imeName;
    own_.lookupDisplayFields = source.own_.lookupDisplayFields;
    own_.checkboxes = source.own_.checkboxes;
    own_.wordWrap = source.own_.wordWrap;
    if (source.own_.width || LimitWidth(Width()) != Width())
        own_.width = source.own_.width.value_or(LimitWidth(Width()));
    if (source.own_.alignment)
        SetAlignment(source.Alignment());
    if (source.own_.readOnly)
        SetReadOnly(source.ReadOnly());
    if (source.font_.Assigned())
        SetFont(*source.Font());

    // These are taken as they read, default or not.
    SetWordWrap(source.WordWrap());
    own_.endEllipsis = source.EndEllipsis();
    own_.autoDropDown = source.AutoDropDown();
    own_.alwaysShowEditButton = source.AlwaysShowEditButton();
    own_.toolTips = source.ToolTips();
    own_.dblClickNextVal = source.DblClickNextVal();
    own_.dropDownSizing = source.DropDownSizing();
    own_.dropDownShowTitles = source.DropDownShowTitles();

    title_->Assign(source.Title());
    footer_->Assign(source.Footer());
    footers_->Assign(source.Footers());
    editButtons_->Assign(source.EditButtons());
    buttonStyle_ = source.buttonStyle_;
    dropDownRows_ = source.dropDownRows_;
    dropDownWidth_ = source.dropDownWidth_;
    increment_ = source.increment_;
    pickList_ = source.pickList_;
    keyList_ = source.keyList_;
    notInKeyListIndex_ = source.notInKeyListIndex_;
    SetImageList(source.imageList_);
    popupMenu_ = source.popupMenu_;
    tag_ = source.tag_;
    OnEditButtonClick = source.OnEditButtonClick;
    OnEditButtonDown = source.OnEditButtonDown;
    OnGetCellParams = source.OnGetCellParams;
    OnNotInList = source.OnNotInList;
    OnUpdateData = source.OnUpdateData;
}

void TColumn::RestoreDefaults() {
    const TColumnsBatch batch(collection_);
    title_->RestoreDefaults();
    own_ = {};
    font_.RestoreDefault();
    pickList_.clear();
    keyList_.clear();
    buttonStyle_ = cbsAuto;
}

TColumnProps TColumn::AssignedProps() const {
    using P = TColumnProp;
    return title_->AssignedProps()
        .setFlag(P::Color, own_.color.has_value())
        .setFlag(P::Width, own_.width.has_value())
        .setFlag(P::Font, font_.Assigned())
        .setFlag(P::Alignment, own_.alignment.has_value())
        .setFlag(P::ReadOnly, own_.readOnly.has_value())
        .setFlag(P::ImeMode, own_.imeMode.has_value())
        .setFlag(P::ImeName, own_.imeName.has_value())
        .setFlag(P::WordWrap, own_.wordWrap.has_value())
        .setFlag(P::LookupDisplayFields, own_.lookupDisplayFields.has_value())
        .setFlag(P::Checkboxes, own_.checkboxes.has_value())
        .setFlag(P::AlwaysShowEditButton, own_.alwaysShowEditButton.has_value())
        .setFlag(P::EndEllipsis, own_.endEllipsis.has_value())
        .setFlag(P::AutoDropDown, own_.autoDropDown.has_value())
        .setFlag(P::DblClickNextVal, own_.dblClickNextVal.has_value())
        .setFlag(P::ToolTips, own_.toolTips.has_value())
        .setFlag(P::DropDownSizing, own_.dropDownSizing.has_value())
        .setFlag(P::DropDownShowTitles, own_.dropDownShowTitles.has_value());
}

const TColumnDefValues& TColumn::Defaults() const {
    static const TColumnDefValues withoutGrid;
    return Grid() ? Grid()->ColumnDefValues() : withoutGrid;
}

TField* TColumn::FindField(const QString& name) const {
    const TDataSet* dataSet = Grid() ? Grid()->DataSet() : nullptr;
    // The default fields of a data set that is closing are about to go.
    const bool bindable = dataSet && (dataSet->Active() || !dataSet->DefaultFields());
    return bindable && !name.isEmpty() ? dataSet->FindField(name) : nullptr;
}

TField* TColumn::Field() const {
    if (!field_ && (field_ = FindField(fieldName_)))
        fieldName_ = field_->FieldName();
    return field_;
}

void TColumn::SetFieldName(const QString& name) {
    const TColumnsBatch batch(collection_);
    fieldName_ = name;
    field_ = nullptr;
    SetField(FindField(name));
    baseWidth_ = Width();
    UpdateTotals();
}

void TColumn::SetField(TField* field) {
    if (field == field_)
        return;
    const TColumnsBatch batch(collection_);
    field_ = field;
    if (field || !stored_)
        fieldName_ = field ? field->FieldName() : QString();
    if (!stored_) {
        RestoreDefaults();
        baseWidth_ = Width();
    }
    UpdateTotals();
}

TField* TColumn::WriteThroughField() const {
    return !stored_ && Grid() && Grid()->ActiveDataSet() ? Field() : nullptr;
}

TColumnFooter& TColumn::UsedFooter(int row) const {
    return row >= 0 && row < footers_->Count() ? (*footers_)[row] : *footer_;
}

QList<TColumnFooter*> TColumn::AllFooters() const {
    QList<TColumnFooter*> all{footer_.get()};
    for (int row = 0; row < footers_->Count(); ++row)
        all.append(&(*footers_)[row]);
    return all;
}

void TColumn::UpdateTotals() {
    for (TColumnFooter* footer : AllFooters())
        footer->UpdateTotal();
}

int TColumn::DefaultWidth() const {
    if (!Grid())
        return WidthWithoutGrid;
    const TField* field = Field();
    if (!field)
        return Grid()->DefaultColWidth();
    return DigitWidth(QFontMetrics(Font()->ToQFont())) * field->DisplayWidth() + TextPadding;
}

int TColumn::Width() const {
    return own_.width ? *own_.width : DefaultWidth();
}

void TColumn::SetWidth(int width) {
    const TColumnsBatch batch(collection_);
    if (width == -1)
        return;
    const int before = Width();
    if (TField* field = WriteThroughField()) {
        const QFontMetrics metrics(Font()->ToQFont());
        field->SetDisplayWidth((width + metrics.averageCharWidth() / 2 - 3) / DigitWidth(metrics));
    }
    if (own_.width || width != DefaultWidth())
        own_.width = BoundWidth(width, minWidth_, maxWidth_);
    if (Grid())
        Grid()->Layout().WidthSet(*this, before);
}

void TColumn::SetMinWidth(int width) {
    minWidth_ = width;
    if (width > 0 && Width() < width)
        SetWidth(width);
}

void TColumn::SetMaxWidth(int width) {
    maxWidth_ = width;
    if (width > 0 && Width() > width)
        SetWidth(width);
}

int TColumn::LimitWidth(int width) const {
    if (minWidth_ > 0 && width < minWidth_)
        return minWidth_;
    return maxWidth_ > 0 ? std::min(width, maxWidth_) : width;
}

void TColumn::SetAutoFitColWidth(bool fit) {
    const TColumnsBatch batch(collection_);
    autoFitColWidth_ = fit;
    if (Grid() && Grid()->AutoFitColWidths() && !Grid()->IsLoading())
        own_.width = LimitWidth(baseWidth_);
}

void TColumn::SetVisible(bool visible) {
    if (Store(visible_, visible))
        Changed();
}

TAlignment TColumn::Alignment() const {
    return own_.alignment.value_or(Field() ? Field()->Alignment() : taLeftJustify);
}

void TColumn::SetAlignment(TAlignment alignment) {
    if (TField* field = WriteThroughField())
        field->SetAlignment(alignment);
    else if (stored_ && Store(own_.alignment, alignment))
        Changed();
}

bool TColumn::ReadOnly() const {
    return own_.readOnly.value_or((Grid() && Grid()->ReadOnly()) || (Field() && Field()->ReadOnly()));
}

void TColumn::SetReadOnly(bool readOnly) {
    if (TField* field = WriteThroughField())
        field->SetReadOnly(readOnly);
    else if (Store(own_.readOnly, readOnly))
        Changed();
}

bool TColumn::Checkboxes() const {
    return own_.checkboxes.value_or(Field() && Field()->DataType() == ftBoolean);
}

void TColumn::SetCheckboxes(bool checkboxes) {
    if (Store(own_.checkboxes, checkboxes))
        Changed();
}

template <class T>
void TColumn::AssignUnlessDefault(std::optional<T>& own, const T& current, const T& value) {
    if (own || value != current)
        own = value;
    Changed();
}

bool TColumn::DefaultWordWrap() const {
    const TFieldType type = Grid() && Field() ? Field()->DataType() : ftUnknown;
    return type == ftString || type == ftMemo || type == ftFmtMemo;
}

void TColumn::SetWordWrap(bool wrap) {
    // While loading, the field that the default comes from may not be known yet.
    if (Grid() && Grid()->IsLoading())
        own_.wordWrap = wrap;
    AssignUnlessDefault(own_.wordWrap, WordWrap(), wrap);
}

QString TColumn::LookupDisplayFields() const {
    return own_.lookupDisplayFields.value_or(Field() ? Field()->LookupResultField() : QString());
}

void TColumn::SetLookupDisplayFields(const QString& names) {
    AssignUnlessDefault(own_.lookupDisplayFields, LookupDisplayFields(), names);
}

TColor TColumn::Color() const {
    return own_.color.value_or(Grid() ? Grid()->Color() : clWindow);
}

void TColumn::SetColor(TColor color) {
    if (Store(own_.color, color))
        Changed();
}

TImeMode TColumn::ImeMode() const {
    return own_.imeMode.value_or(Grid() ? Grid()->ImeMode() : imDontCare);
}

void TColumn::SetImeMode(TImeMode mode) {
    AssignUnlessDefault(own_.imeMode, ImeMode(), mode);
}

QString TColumn::ImeName() const {
    return own_.imeName.value_or(Grid() ? Grid()->ImeName() : QString());
}

void TColumn::SetImeName(const QString& name) {
    AssignUnlessDefault(own_.imeName, ImeName(), name);
}

bool TColumn::AlwaysShowEditButton() const {
    return own_.alwaysShowEditButton.value_or(Defaults().AlwaysShowEditButton());
}

void TColumn::SetAlwaysShowEditButton(bool show) {
    if (Store(own_.alwaysShowEditButton, show))
        Changed();
}

bool TColumn::EndEllipsis() const {
    return own_.endEllipsis.value_or(Defaults().EndEllipsis());
}

void TColumn::SetEndEllipsis(bool ellipsis) {
    if (Store(own_.endEllipsis, ellipsis))
        Changed();
}

bool TColumn::AutoDropDown() const {
    return own_.autoDropDown.value_or(Defaults().AutoDropDown());
}

bool TColumn::DblClickNextVal() const {
    return own_.dblClickNextVal.value_or(Defaults().DblClickNextVal());
}

bool TColumn::DropDownShowTitles() const {
    return own_.dropDownShowTitles.value_or(Defaults().DropDownShowTitles());
}

bool TColumn::DropDownSizing() const {
    return own_.dropDownSizing.value_or(Defaults().DropDownSizing());
}

bool TColumn::ToolTips() const {
    return own_.toolTips.value_or(Defaults().ToolTips());
}

void TColumn::SetButtonStyle(TColumnButtonStyle style) {
    if (Store(buttonStyle_, style))
        Changed();
}

void TColumn::SetDropDownWidth(int width) {
    if (Store(dropDownWidth_, width))
        Changed();
}

void TColumn::SetPickList(const QStringList& texts) {
    pickList_ = texts;
    RepaintGrid();
}

void TColumn::SetKeyList(const QStringList& keys) {
    keyList_ = keys;
    RepaintGrid();
}

void TColumn::SetNotInKeyListIndex(int index) {
    notInKeyListIndex_ = index;
    RepaintGrid();
}

void TColumn::SetImageList(TImageList* images) {
    imageList_ = images;
    if (Grid())
        RepaintWhenGone(*Grid(), images);
    RepaintGrid();
}

TColumnKind TColumn::GetColumnKind() const {
    return KindOf(*this);
}

bool TColumn::CanModifyCell(bool tryEdit) const {
    return MayModify(*this) && (!tryEdit || BeginCellEdit(*this));
}

QString TColumn::CellDisplayText() const {
    return DisplayTextOf(*this);
}

TCheckBoxState TColumn::GetCheckboxState() const {
    return CheckStateOf(*this);
}

void TColumn::SetCheckboxState(TCheckBoxState state) {
    const QVariant value = ValueForCheckState(*this, state);
    WriteCellValue(value.toString(), value, false);
}

int TColumn::KeyImageIndex() const {
    return GetColumnKind() == ckKeyImageList ? KeyPosition(*this) : -1;
}

void TColumn::WriteCellValue(const QString& text, const QVariant& value, bool useText) {
    WriteValue(*this, text, value, useText);
}

void TColumn::StepFieldValue(double increment) {
    if (CanModifyCell(true))
        StepValue(*this, increment);
}

void TColumn::FillCellParams(TColCellParams& params) const {
    params.Alignment = Alignment();
    params.Background = Color();
    params.CheckboxState = GetCheckboxState();
    params.Font = *Font();
    params.ImageIndex = KeyImageIndex();
    params.ReadOnly = ReadOnly();
    params.Text = CellDisplayText();
    params.Field = Field();
    params.Col = params.Row = -1;
    params.State = {};
}

void TColumn::GetCellParams(bool editMode, TColCellParams& params) {
    if (OnGetCellParams)
        OnGetCellParams(*this, editMode, params);
}

int TColumn::InCellButtonsWidth() const {
    return ButtonsWidthOf(*this);
}

}  // namespace grid
