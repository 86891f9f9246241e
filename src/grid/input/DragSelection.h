// Lets a selection of records, of columns or of a rectangle follow the pressed mouse, and scrolls the grid while the
// mouse rests beyond its data.
#pragma once

#include <chrono>

#include <QPoint>
#include <QTimer>

#include "platform/data/DataTypes.h"
#include "platform/ui/grid/GridTypes.h"

namespace grid {

class TColumn;
class TCustomDataGrid;
class TRecordRange;

class TDragSelection {
public:
    TDragSelection(TCustomDataGrid& grid, TRecordRange& range);

    // Each of the three applies the press itself. The first two move the current record to the raw cell.
    void BeginRecords(TGridCoord cell, Qt::KeyboardModifiers modifiers);
    void BeginRectangle(TGridCoord cell, Qt::KeyboardModifiers modifiers);
    void BeginColumns(TColumn& column, Qt::KeyboardModifiers modifiers);
    void Move(QPoint point);
    void End();

    // Each tick scrolls one step; the further out the mouse, the sooner.
    QTimer& ScrollTimer() { return scroll_; }

private:
    enum class TMode { None, Records, Columns, Rectangle };

    void Tick();
    // By how many pixels the mouse lies beyond the data, negative before it.
    QPoint Overshoot() const;
    TGridCoord NearestCell() const;
    // The row may lie just outside those in view.
    void Follow(TGridCoord cell);
    void KeepTime();

    TCustomDataGrid& grid_;
    TRecordRange& range_;
    TMode mode_ = TMode::None;
    // Not mirrored.
    QPoint point_;
    // Where the rectangle begins, until the mouse has left that cell: a mere click must not drop another selection.
    std::optional<std::pair<int, TBookmark>> corner_;
    QTimer scroll_;
};

}  // namespace grid
