// Small routines that the data grid's columns, editor and painter share.
#pragma once

#include <QRect>
#include <QString>

class TCustomGrid;

namespace grid {

// Throws EInvalidGridOperation.
[[noreturn]] void RaiseGridError(const QString& message);

// With the edges: x from left() to right(), y from top() to bottom().
bool PointInRect(int x, int y, const QRect& rect);

// Repaints each cell of the row, fixed cells included.
void InvalidateGridRow(TCustomGrid& grid, int row);

// The size of the style's check box, which a check-box cell gives the box that it draws. The first call of
// SystemCheckBoxSize takes it from the application's style; LoadCheckBoxSize takes it again, as after a change of
// style.
void LoadCheckBoxSize();
QSize SystemCheckBoxSize();

}  // namespace grid
