// Paints a data grid for the length of one call: its indicator, data and footer cells, and what lies over the cells.
#pragma once

#include "grid/columns/ColumnTypes.h"
#include "grid/painting/CellStyle.h"

namespace grid {

class TColumn;

class TDataGridPainter {
public:
    TDataGridPainter(TCustomDataGrid& grid, QPainter& painter) : grid_(grid), painter_(painter) {}

    void PaintCell(int col, int row, const QRect& rect, TGridDrawState state);
    // After the cells: the title bands, footers that had no room, and the focus of a selected row.
    void PaintOverlays();

private:
    void PaintIndicator(int dataRow, const TCellBox& box);
    void PaintData(TColumn& column, int row, const TCellBox& box, TGridDrawState state);
    void PaintValue(const TColumn& column, const TColCellParams& params, const TCellBox& box, const QRect& rect);
    // Returns the width that the buttons take.
    int PaintButtons(const TColumn& column, const TCellBox& box, TColor background);
    TTextFormat FormatOf(const TColumn& column, const TColCellParams& params, const TCellBox& box) const;
    void PaintFooter(TColumn& column, int footerRow, const TCellBox& box, TGridDrawState state);
    void PinFooters();
    bool ShowsFocus() const;

    TCustomDataGrid& grid_;
    QPainter& painter_;
};

}  // namespace grid
