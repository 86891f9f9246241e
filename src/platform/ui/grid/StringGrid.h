// A grid that keeps a text for each cell.
#pragma once

#include <map>

#include "platform/ui/grid/CustomGrid.h"

class TStringGrid : public TCustomGrid {
    Q_OBJECT

public:
    using TCustomGrid::TCustomGrid;

    // Empty for a cell that was never set. A text outlives a count that leaves its cell out.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Draws over what the grid has drawn. The painter is clipped to the cell and restored afterwards.
    std::function<void(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state)> OnDrawCell;

protected:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) override;
    void ColumnMoved(int from, int to) override;
    QString GetEditText(int col, int row) override { return Cell(col, row); }
    void SetEditText(int col, int row, const QString& text) override { cells_[{col, row}] = text; }

private:
    std::map<std::pair<int, int>, QString> cells_;
};
