#include "grid/columns/CellEditing.h"

#include "grid/columns/Column.h"
#include "grid/columns/ColumnValues.h"
#include "grid/editors/LookupKeys.h"
#include "platform/data/DataSet.h"

namespace grid {

namespace {

// True when the handler asks for another look.
bool ReportNotInList(TColumn& column, const QString& text) {
    bool recheck = false;
    if (column.OnNotInList && !text.isEmpty())
        column.OnNotInList(column, text, recheck);
    return recheck;
}

std::optional<QVariant> FindLookupKey(const TColumn& column, const TCellEdit& edit) {
    const TSpecRow& special = column.DropDownSpecRow();
    if (special.Visible() && KeyValuesEqual(edit.key, special.Value()) && edit.text == SpecRowText(column))
        return special.Value();
    if (edit.text.isEmpty())
        return QVariant();

    const TField& field = *column.Field();
    TDataSet* list = field.LookupDataSet();
    if (!list || !list->Active())
        return std::nullopt;
    const TField& result = *list->FieldByName(field.LookupResultField());
    if (LocateKey(*list, field.LookupKeyFields(), edit.key) &&
        (result.Text() == edit.text || result.DisplayText() == edit.text))
        return edit.key;
    try {
        if (list->Locate(result.FieldName(), edit.text, loCaseInsensitive))
            return list->FieldValues(field.LookupKeyFields());
    } catch (const EConvertError&) {
        // What the result field could not hold is not in the list.
    }
    return std::nullopt;
}

void WriteLookup(TColumn& column, const TCellEdit& edit) {
    std::optional<QVariant> key = FindLookupKey(column, edit);
    if (!key && ReportNotInList(column, edit.text))
        key = FindLookupKey(column, edit);
    if (key)
        column.WriteCellValue(edit.text, *key, false);
}

void WriteKey(TColumn& column, const QString& text) {
    qsizetype position = column.PickList().indexOf(text);
    if (position < 0 && ReportNotInList(column, text))
        position = column.PickList().indexOf(text);
    const bool listed = position >= 0 && position < column.KeyList().size();
    column.WriteCellValue(text, listed ? QVariant(column.KeyList()[position]) : QVariant(), false);
}

}  // namespace

TCellEdit CellEditOf(const TColumn& column) {
    const TField* field = column.Field();
    if (!field)
        return {};
    if (!column.KeyList().isEmpty())
        return {column.PickList().value(column.KeyList().indexOf(field->Text())), {}};
    if (IsLookup(field))
        return {ShowsSpecRow(column) ? SpecRowText(column) : field->Text(),
                field->DataSet()->FieldValues(field->KeyFields())};
    return {ShowsMemoText(column) ? field->AsString() : field->Text(), {}};
}

QString EditMaskOf(const TColumn& column) {
    return column.Field() && column.KeyList().isEmpty() ? column.Field()->EditMask() : QString();
}

int EditLimitOf(const TColumn& column) {
    const TField* field = column.Field();
    return field && field->IsString() && column.KeyList().isEmpty() ? field->Size() : 0;
}

bool AcceptsKey(const TColumn& column, QChar key) {
    return column.CanModifyCell(false) && (!column.KeyList().isEmpty() || column.Field()->IsValidChar(key));
}

void WriteCellEdit(TColumn& column, const TCellEdit& edit) {
    const TColumnKind kind = column.GetColumnKind();
    if (kind == ckLookupField)
        return WriteLookup(column, edit);
    if (kind == ckKeyPickList)
        return WriteKey(column, edit.text);
    if (kind == ckPickList && !column.PickList().contains(edit.text))
        ReportNotInList(column, edit.text);
    column.WriteCellValue(edit.text, edit.text, true);
}

}  // namespace grid
