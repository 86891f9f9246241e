// The settings of one of a data grid's scroll bars.
#pragma once

#include <Qt>

namespace grid {

class TCustomDataGrid;

class TDataGridScrollBar {
public:
    TDataGridScrollBar(TCustomDataGrid& grid, Qt::Orientation kind) : grid_(grid), kind_(kind) {}
    Q_DISABLE_COPY_MOVE(TDataGridScrollBar)

    void Assign(const TDataGridScrollBar& source);

    // Whether the grid follows the thumb while it is dragged.
    bool Tracking() const { return tracking_; }
    void SetTracking(bool tracking);
    // Whether the bar may appear.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Visible, and not taken away by the grid.
    bool IsShown() const;

private:
    TCustomDataGrid& grid_;
    Qt::Orientation kind_;
    bool tracking_ = false;
    bool visible_ = true;
};

}  // namespace grid
