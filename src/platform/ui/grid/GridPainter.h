// One pass over the cells of a grid that are in view: draws the lines and has the grid draw each cell.
#pragma once

#include <QRect>

#include "platform/ui/grid/GridTypes.h"

class QColor;
class QPainter;
class TCustomGrid;

class TGridPainter {
public:
    TGridPainter(TCustomGrid& grid, QPainter& painter) : grid_(grid), painter_(painter) {}

    void Paint(const QRect& area);

private:
    void PaintLine(const QRect& line, const QColor& color);
    void PaintCell(TGridCoord cell, const QRect& rect);

    TCustomGrid& grid_;
    QPainter& painter_;
};
