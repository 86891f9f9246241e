// What the left mouse button does in a data grid. It decides what a press is, hands it to the titles, the selection or
// the base grid's sizing, and reports the click on release.
#pragma once

#include <optional>

#include <QCursor>

#include "grid/input/DragSelection.h"
#include "grid/input/TitlePress.h"

class QMouseEvent;

namespace grid {

class TGridMouse {
public:
    TGridMouse(TCustomDataGrid& grid, TRecordRange& range) : grid_(grid), titles_(grid), selection_(grid, range) {}

    TTitlePress& Titles() { return titles_; }
    TDragSelection& Selection() { return selection_; }

    // False leaves the press to the base grid: sizing, and reporting a double click.
    bool Press(const QMouseEvent& event);
    // False leaves the move to the base grid's sizing or column moving.
    bool Move(const QMouseEvent& event);
    // Release goes before the base grid's handling, and Click after it.
    void Release(const QMouseEvent& event);
    void Click(const QMouseEvent& event);
    void Cancel();

    // Nothing where the base grid's cursor holds.
    std::optional<QCursor> CursorAt(QPoint point) const;
    // What a column may be dragged to.
    int LimitColWidth(int col, int width) const;

private:
    void DoubleClick(TGridCoord cell, bool shift);
    void PressTitle(TGridCoord cell, const QMouseEvent& event);
    void PressData(TGridCoord cell, const QMouseEvent& event);
    void OpenEditor(TGridCoord cell, QPoint point, bool wasCurrent);
    bool IsSelected(TGridCoord cell) const;
    bool IsDataRow(TGridCoord cell) const;
    TColumn* ColumnOf(TGridCoord cell) const;
    bool SelectsColumnAt(QPoint point) const;

    // What is known of the press that is under way.
    struct TPress {
        QPoint point{};
        // It has sized or moved something, so its release is no click.
        bool reshaped = false;
        // It drags the grid's contents away if the mouse moves.
        bool mayDrag = false;
        // It is on a selected cell, and changes the selection only if it turns out to be a click.
        bool inSelection = false;
        // The check box or image that a click would step.
        TGridCoord steppedCell{};
    };

    TCustomDataGrid& grid_;
    TTitlePress titles_;
    TDragSelection selection_;
    TPress press_;
};

}  // namespace grid
