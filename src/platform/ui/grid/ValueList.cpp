#include "platform/ui/grid/ValueList.h"

#include <algorithm>

TValueList::TValueList(const QStringList& keys, QWidget* parent) : TStringGrid(parent), keys_(keys) {
    SetColCount(2);
    SetFixedRows(0);
    SetRowCount(int(keys.size()));
    SetDefaultRowHeight(18);
    SetScrollBars(Qt::Vertical);
    SetRow(0);
    for (int row = 0; row < keys.size(); ++row)
        SetCell(0, row, keys[row]);
}

int TValueList::RowOf(const QString& key) const {
    const auto row = keys_.indexOf(key);
    if (row < 0)
        throw EInvalidGridOperation(QString("Key \"%1\" not found").arg(key));
    return int(row);
}

// A highlight would suggest that the current value is special.
TGridDrawState TValueList::CellState(int col, int row) const {
    return TStringGrid::CellState(col, row).setFlag(TCellState::Selected, false);
}

void TValueList::FitValues() {
    SetColWidth(1, std::max(ClientWidth() - ColAxis().FixedExtent(), 1));
}
