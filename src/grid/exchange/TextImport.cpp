#include "grid/exchange/TextImport.h"

#include "grid/columns/Column.h"
#include "grid/editors/LookupKeys.h"
#include "platform/data/DataSet.h"

namespace grid {

namespace {

void WriteLookupText(const TField& field, const QString& text) {
    // Every entry begins with an empty text, which stands for no entry.
    if (text.isEmpty())
        return AssignKeyToFields(*field.DataSet(), field.KeyFields(), {});
    TDataSet* list = field.LookupDataSet();
    if (!list || !list->Active())
        return;
    // An entry that reads just so goes before a longer one.
    if (LocateFirstText(*list, field.LookupResultField(), text, false) ||
        LocateFirstText(*list, field.LookupResultField(), text, true))
        AssignKeyToFields(*field.DataSet(), field.KeyFields(), list->FieldValues(field.LookupKeyFields()));
}

void WriteText(const TColumn& column, const QString& text) {
    TField& field = *column.Field();
    if (field.FieldKind() == fkLookup)
        return WriteLookupText(field, text);
    if (column.GetColumnKind() != ckKeyPickList)
        return field.SetAsString(text);
    const qsizetype position = column.PickList().indexOf(text);
    if (position >= 0 && position < column.KeyList().size())
        field.SetAsString(column.KeyList()[position]);
    else
        field.Clear();
}

}  // namespace

void TDataGridImportAsText::ReadPrefix() {
    input_ = Decode(Stream().readAll(), encoding_);
    position_ = 0;
    CheckState();
}

void TDataGridImportAsText::CheckState() {
    if (position_ == input_.size()) {
        charState_ = TCharState::End;
        return SetEof();
    }
    currentChar_ = input_.at(position_++);
    if (currentChar_ != u'\r') {
        charState_ = currentChar_ == u'\t' ? TCharState::Tab : TCharState::Ordinary;
        return;
    }
    if (position_ == input_.size() || input_.at(position_++) != u'\n')
        throw Exception("TDataGridImportAsText.CheckState: Invalid text format");
    charState_ = TCharState::LineEnd;
}

void TDataGridImportAsText::ReadDataRow(const TColumnsList& columns) {
    for (qsizetype position = 0; charState_ == TCharState::Ordinary || charState_ == TCharState::Tab; ++position)
        ReadDataCell(columns.value(position));
    CheckState();
}

void TDataGridImportAsText::ReadDataCell(TColumn* column) {
    QString text;
    for (; charState_ == TCharState::Ordinary; CheckState())
        text += currentChar_;
    if (charState_ == TCharState::Tab)
        CheckState();
    if (column && BeginWriting(*column))
        WriteText(*column, text);
}

}  // namespace grid
