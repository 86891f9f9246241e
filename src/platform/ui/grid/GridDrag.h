// One press, drag and release of the left mouse button on a grid: choosing a cell, sizing a column or row, or moving a
// column. Points are those of the axes, that is, not mirrored.
#pragma once

#include <QPoint>
#include <QTimer>

#include "platform/ui/grid/GridTypes.h"

class QPainter;
class TCustomGrid;

class TGridDrag {
public:
    struct TGrip {
        TGridState state = TGridState::Normal;
        int index = -1;
    };

    explicit TGridDrag(TCustomGrid& grid);

    TGridState State() const { return grip_.state; }
    // The border that a press would take hold of.
    TGrip BorderAt(QPoint point) const;

    void Press(QPoint point);
    void StartMoving(int col);
    void Move(QPoint point);
    void Release(QPoint point);
    void Cancel();
    // The line that shows where the border or the column would land.
    void PaintTrace(QPainter& painter) const;

private:
    void PressCell(TGridCoord cell);
    void Tick();
    void End();
    Qt::Edges EdgesPassed() const;
    // The column or row being sized: where it starts, and the size that the mouse gives it.
    int SizedStart() const;
    int DraggedSize() const;
    bool SizesLive() const;

    TCustomGrid& grid_;
    TGrip grip_;
    QPoint point_;
    QPoint pressPoint_;
    int pressSize_ = 0;
    int moveTarget_ = -1;
    QTimer autoScroll_;
};
