#include "grid/editors/ListCompletion.h"

#include "grid/columns/Column.h"
#include "grid/editors/CellDropDown.h"
#include "grid/editors/LookupKeys.h"
#include "grid/editors/TextSearch.h"
#include "platform/data/DataSet.h"

namespace grid {
namespace {

std::optional<TCellEdit> FindEntry(const TColumn& column, const QString& text, bool partial) {
    if (column.GetColumnKind() != ckLookupField) {
        const QStringList items = OfferedItems(column);
        const int index = LocateText(items, text, partial);
        return index < 0 ? std::nullopt : std::optional(TCellEdit{items[index], {}});
    }
    const TField& field = *column.Field();
    TDataSet* records = field.LookupDataSet();
    if (!records || !records->Active() || !LocateFirstText(*records, field.LookupResultField(), text, partial))
        return std::nullopt;
    return TCellEdit{records->FieldByName(field.LookupResultField())->Text(),
                     records->FieldValues(field.LookupKeyFields())};
}

}  // namespace

bool IsBoundToList(const TColumn& column) {
    const TColumnKind kind = column.GetColumnKind();
    return kind == ckLookupField || kind == ckKeyPickList;
}

std::optional<TTextChange> CompleteInput(const TColumn& column, const TSplitText& text, const QString& input,
                                         bool pasted) {
    const QString wanted = text.before + input + (pasted ? text.after : QString());
    if (const std::optional<TCellEdit> entry = FindEntry(column, wanted, true))
        return TTextChange{*entry, int(wanted.size()), true};
    if (!column.OnNotInList)
        return std::nullopt;
    return TTextChange{{wanted, {}}, int(wanted.size())};
}

TCellEdit EditForText(const TColumn& column, const QString& text) {
    const std::optional<TCellEdit> entry = text.isEmpty() ? std::nullopt : FindEntry(column, text, false);
    return {text, entry ? entry->key : QVariant()};
}

}  // namespace grid
