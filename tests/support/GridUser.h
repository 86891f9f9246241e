// The user of User.h at one grid, who speaks of its cells and of points in its viewport.
#pragma once

#include <ostream>

#include "platform/ui/grid/CustomGrid.h"

void PrintTo(const TGridCoord& cell, std::ostream* out);

// Where the vertical scroll bar's thumb lies, as shares of its groove from the top.
struct TThumb {
    double top, bottom;
};

class TGridUser {
public:
    explicit TGridUser(TCustomGrid& grid) : grid_(grid) {}

    // Shows and activates the grid's window, with the keyboard in the grid.
    void Open(QSize windowSize);

    // Points are in the grid's viewport.
    QPoint Middle(int col, int row) const { return grid_.CellRect(col, row).center(); }
    void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void Move(QPoint point);
    void Release(QPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void Click(int col, int row, Qt::KeyboardModifiers modifiers = {});
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
    // 120 is one notch up.
    void Wheel(int angle);

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Type(const QString& text);

    TGridCoord Current() const { return {grid_.Col(), grid_.Row()}; }
    QColor PixelAt(QPoint point) const;
    // As the style draws it.
    TThumb Thumb() const;

private:
    TCustomGrid& grid_;
};
