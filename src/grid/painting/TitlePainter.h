// Paints a data grid's titles: captions or pictures, sort markers, pressed buttons, and the bands above them.
#pragma once

#include <QRect>

class QPainter;

namespace grid {

class TColumn;
class TCustomDataGrid;

// The column's own title within its cell of the title row.
void PaintTitle(TCustomDataGrid& grid, QPainter& painter, TColumn& column, QRect cell);
// The bands of multi-level titles, over the cells and the lines between them.
void PaintBands(const TCustomDataGrid& grid, QPainter& painter);

}  // namespace grid
