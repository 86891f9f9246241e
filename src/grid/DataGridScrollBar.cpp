#include "grid/DataGridScrollBar.h"

#include "grid/DataGrid.h"

namespace grid {

void TDataGridScrollBar::Assign(const TDataGridScrollBar& source) {
    SetVisible(source.visible_);
    SetTracking(source.tracking_);
}

void TDataGridScrollBar::SetTracking(bool tracking) {
    tracking_ = tracking;
    grid_.SetThumbTracking(kind_, tracking);
}

void TDataGridScrollBar::SetVisible(bool visible) {
    if (Store(visible_, visible))
        grid_.LayoutChanged();
}

bool TDataGridScrollBar::IsShown() const {
    return visible_ && grid_.ScrollBars().testFlag(kind_);
}

}  // namespace grid
