// Decides, from a grid's options, which cells are raised, highlighted and lined in which colour. Draws nothing.
#pragma once

#include <QColor>
#include <QRect>

#include "grid/painting/CellText.h"
#include "platform/ui/Font.h"
#include "platform/ui/grid/GridTypes.h"

namespace grid {

class TCustomDataGrid;

// Where a cell's contents go.
struct TCellBox {
    // The whole cell, and what its frame leaves of it.
    QRect outer;
    QRect content;
    bool framed = false;
    bool rightToLeft = false;
    // The text's distance from the edges of the content.
    int dx = 0;
    int dy = 0;

    // Left and right change places under right-to-left reading.
    TTextFormat Format(TAlignment alignment) const;
    // The content less so many pixels at its trailing end.
    QRect Before(int reserved) const;
};

TCellBox BoxOf(const TCustomDataGrid& grid, const QRect& rect, bool framed);
bool IsFramed(const TCustomDataGrid& grid, int col, int row);
QColor FixedLineColor(const TCustomDataGrid& grid);
QColor CellLineColor(const TCustomDataGrid& grid, int col, int row);
// The data set must show the row's record.
bool IsHighlighted(const TCustomDataGrid& grid, int dataCol, int dataRow, TGridDrawState state);

// Fills the cell, and gives the painter the font, its colour as the pen and the background as the brush.
void PrepareCell(QPainter& painter, const QRect& rect, const TFont& font, TColor background);

}  // namespace grid
