#include "grid/columns/ColumnValues.h"

#include <algorithm>

#include "grid/DataGrid.h"
#include "grid/editors/LookupKeys.h"
#include "platform/data/DataSet.h"
#include "platform/ui/grid/GridDataLink.h"
#include "platform/ui/grid/InplaceEdit.h"

namespace grid {

namespace {

constexpr QChar NameSeparator = u';';

QStringList CheckValues(const TColumn& column, TCheckBoxState state) {
    const int line = state == cbChecked ? 0 : 1;
    // The names count as they are written, spaces and all.
    return line < column.KeyList().size() ? column.KeyList()[line].split(NameSeparator) : QStringList();
}

// Wraps round at both ends; a text that is not in the list leads to its first or last item.
QString Neighbour(const QStringList& items, const QString& text, bool forward) {
    const qsizetype position = items.indexOf(text);
    return items[forward ? (position + 1) % items.size() : (position > 0 ? position : items.size()) - 1];
}

QString CurrentText(const TColumn& column) {
    const TCustomDataGrid* grid = column.Grid();
    const bool editing = grid && grid->EditorMode() && grid->SelectedColumn() == &column;
    return editing ? grid->InplaceEditor()->Text() : column.Field()->Text();
}

void StepLookup(TColumn& column, bool forward) {
    const TField& field = *column.Field();
    TDataSet* list = field.LookupDataSet();
    if (!list || !list->Active() || list->IsEmpty())
        return;
    if (!LocateKey(*list, field.LookupKeyFields(), field.DataSet()->FieldValues(field.KeyFields())))
        list->First();
    if (list->MoveBy(forward ? 1 : -1) == 0)
        forward ? list->First() : list->Last();
    column.WriteCellValue(list->FieldByName(field.LookupResultField())->Text(),
                          list->FieldValues(field.LookupKeyFields()), false);
}

bool LookupOffersList(const TColumn& column) {
    const QList<TField*> keys = KeyFieldsOf(*column.Field());
    const bool locked = column.AssignedProps().testFlag(TColumnProp::ReadOnly) && column.ReadOnly();
    return !keys.isEmpty() && AllFieldsCanModify(keys) && !locked && column.Grid() && column.Grid()->CanModifyData();
}

}  // namespace

bool IsLookup(const TField* field) {
    return field && field->FieldKind() == fkLookup;
}

TColumnKind KindOf(const TColumn& column) {
    if (column.Checkboxes())
        return ckCheckbox;
    if (IsLookup(column.Field()))
        return ckLookupField;
    if (column.KeyList().isEmpty())
        return column.PickList().isEmpty() ? ckPlain : ckPickList;
    if (column.ImageList())
        return ckKeyImageList;
    return column.PickList().isEmpty() ? ckPlain : ckKeyPickList;
}

bool StepsWithoutEditor(const TColumn& column) {
    return KindOf(column) == ckCheckbox || KindOf(column) == ckKeyImageList;
}

bool ShowsMemoText(const TColumn& column) {
    return column.Grid() && column.Grid()->DrawMemoText() && column.Field() && column.Field()->DataType() == ftMemo;
}

bool AllFieldsCanModify(const QList<TField*>& fields) {
    return std::ranges::all_of(fields, &TField::CanModify);
}

QList<TField*> KeyFieldsOf(const TField& lookup) {
    QList<TField*> keys;
    for (const QString& name : lookup.KeyFields().split(NameSeparator, Qt::SkipEmptyParts))
        keys.append(lookup.DataSet()->FindField(name.trimmed()));
    return keys.contains(nullptr) ? QList<TField*>() : keys;
}

bool MayModify(const TColumn& column) {
    const TCustomDataGrid* grid = column.Grid();
    if ((grid && !(grid->CanModifyData() && grid->CanEditRow())) || column.ReadOnly() || !column.Field())
        return false;
    const QList<TField*> written = IsLookup(column.Field()) ? KeyFieldsOf(*column.Field()) : QList{column.Field()};
    if (written.isEmpty() || !AllFieldsCanModify(written))
        return false;
    return !written.first()->IsBlob() || written.first()->OnSetText || ShowsMemoText(column);
}

bool BeginCellEdit(const TColumn& column) {
    if (!column.Grid())
        return true;
    TGridDataLink& link = column.Grid()->DataLink();
    if (!link.Edit())
        return false;
    link.SetModified();
    return true;
}

int KeyPosition(const TColumn& column) {
    const int position = column.Field() ? int(column.KeyList().indexOf(column.Field()->Text())) : -1;
    return position >= 0 ? position : column.NotInKeyListIndex();
}

bool ShowsSpecRow(const TColumn& column) {
    const TSpecRow& row = column.DropDownSpecRow();
    if (!row.Visible() || KindOf(column) != ckLookupField)
        return false;
    const TField& field = *column.Field();
    const QVariant key = field.DataSet()->FieldValues(field.KeyFields());
    if (KeyValuesEqual(key, row.Value()))
        return true;
    // Looked up, not located: painting must not move a list that the user may have open.
    TDataSet* list = field.LookupDataSet();
    return row.ShowIfNotInKeyList() && list && list->Active() && field.IsNull() &&
           !list->Lookup(field.LookupKeyFields(), key, field.LookupKeyFields()).isValid();
}

QString SpecRowText(const TColumn& column) {
    const QStringList shown = column.LookupDisplayFields().toUpper().remove(u' ').split(NameSeparator);
    const qsizetype cell = column.Field() ? shown.indexOf(column.Field()->LookupResultField().toUpper()) : 0;
    return column.DropDownSpecRow().CellText(std::max(int(cell), 0));
}

QString DisplayTextOf(const TColumn& column) {
    const TField* field = column.Field();
    if (!field || KindOf(column) == ckKeyImageList)
        return {};
    if (!column.KeyList().isEmpty()) {
        const QStringList& texts = column.PickList();
        return texts.value(KeyPosition(column), texts.value(column.NotInKeyListIndex()));
    }
    if (ShowsMemoText(column))
        return field->AsString();
    return ShowsSpecRow(column) ? SpecRowText(column) : field->DisplayText();
}

TCheckBoxState CheckStateOf(const TColumn& column) {
    const TField* field = column.Field();
    if (!field || field->IsNull())
        return cbGrayed;
    if (field->DataType() == ftBoolean)
        return field->AsBoolean() ? cbChecked : cbUnchecked;
    for (const TCheckBoxState state : {cbChecked, cbUnchecked}) {
        if (!column.KeyList().isEmpty() && CheckValues(column, state).contains(field->Text(), Qt::CaseInsensitive))
            return state;
    }
    return cbGrayed;
}

QVariant ValueForCheckState(const TColumn& column, TCheckBoxState state) {
    if (state == cbGrayed)
        return {};
    if (column.Field() && column.Field()->DataType() == ftBoolean)
        return state == cbChecked;
    return CheckValues(column, state).value(0, "");
}

void WriteValue(TColumn& column, QString text, QVariant value, bool useText) {
    bool handled = false;
    if (column.OnUpdateData)
        column.OnUpdateData(column, text, value, useText, handled);
    TField* field = column.Field();
    if (handled || !field)
        return;
    if (useText)
        ShowsMemoText(column) ? field->SetAsString(text) : field->SetText(text);
    else if (IsLookup(field) && !field->KeyFields().isEmpty())
        AssignKeyToFields(*field->DataSet(), field->KeyFields(), value);
    else
        field->SetValue(value);
}

void StepValue(TColumn& column, double increment) {
    const TField& field = *column.Field();
    const bool forward = increment == 1;
    switch (KindOf(column)) {
    case ckCheckbox:
        return column.SetCheckboxState(CheckStateOf(column) == cbChecked ? cbUnchecked : cbChecked);
    case ckKeyPickList:
    case ckKeyImageList: {
        const QString key = Neighbour(column.KeyList(), field.Text(), forward);
        return column.WriteCellValue(key, key, false);
    }
    case ckPickList: {
        const QString text = Neighbour(column.PickList(), CurrentText(column), forward);
        return column.WriteCellValue(text, text, true);
    }
    case ckLookupField:
        return StepLookup(column, forward);
    case ckPlain:
        if (field.IsFloat() || (field.IsInteger() && field.DataType() != ftAutoInc && field.DataType() != ftLargeint)) {
            const double value = field.AsFloat() + increment;
            column.WriteCellValue(QLocale().toString(value), value, false);
        }
    }
}

TInplaceEditStyle EditStyleOf(const TColumn& column) {
    switch (column.ButtonStyle()) {
    case cbsEllipsis:
        return iesEllipsis;
    case cbsUpDown:
        return iesUpDown;
    case cbsDropDown:
        return iesDropDown;
    case cbsNone:
        return iesSimple;
    case cbsAuto:
        break;
    }
    const TField* field = column.Field();
    if (IsLookup(field))
        return LookupOffersList(column) ? iesDataList : iesSimple;
    if (!field || column.ReadOnly())
        return iesSimple;
    if (!column.PickList().isEmpty())
        return iesPickList;
    return field->IsDateTime() && field->DataType() != ftTime ? iesDateCalendar : iesSimple;
}

TInplaceEditStyle CellButtonStyleOf(const TColumn& column) {
    const TInplaceEditStyle style = EditStyleOf(column);
    return style == iesPickList && column.ImageList() ? iesSimple : style;
}

int ButtonsWidthOf(const TColumn& column) {
    const bool flat = column.Grid() && column.Grid()->Flat();
    const int unit = StandardButtonWidth(flat);
    int width = CellButtonStyleOf(column) == iesSimple ? 0 : unit;
    for (int index = 0; index < column.EditButtons().Count(); ++index) {
        if (const TGridEditButton& button = column.EditButtons()[index]; button.Visible())
            width += (button.Width() > 0 ? button.Width() : unit) + (flat ? 1 : 0);
    }
    return width;
}

}  // namespace grid
