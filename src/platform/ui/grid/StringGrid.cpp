#include "platform/ui/grid/StringGrid.h"

#include "platform/ui/grid/GridPainting.h"

QString TStringGrid::Cell(int col, int row) const {
    const auto found = cells_.find({col, row});
    return found == cells_.end() ? QString() : found->second;
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    if (text == Cell(col, row))
        return;
    cells_[{col, row}] = text;
    InvalidateCell(col, row);
    if (col == Col() && row == Row())
        InvalidateEditor();
}

void TStringGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) {
    DrawCellLine(painter, rect, Cell(col, row), taLeftJustify, layoutDirection());
    if (OnDrawCell)
        OnDrawCell(painter, col, row, rect, state);
}

void TStringGrid::ColumnMoved(int from, int to) {
    decltype(cells_) moved;
    for (auto& [cell, text] : cells_)
        moved[{IndexAfterMove(cell.first, from, to), cell.second}] = std::move(text);
    cells_ = std::move(moved);
}
