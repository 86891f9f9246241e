#include "grid/input/RecordRange.h"

#include "grid/exchange/SelectedRange.h"
#include "platform/data/DataSet.h"
#include "platform/ui/grid/BookmarkList.h"
#include "platform/ui/grid/RecordGrid.h"

namespace grid {

void TRecordRange::Begin(bool select) {
    select_ = select;
    before_.clear();
    grid_.SelectedRows().SetCurrentRowSelected(select);
    RememberEnd();
}

void TRecordRange::ExtendBy(int distance) {
    grid_.ActiveDataSet()->CheckBrowseMode();
    const TBookmarkList& rows = grid_.SelectedRows();
    if (!select_ || end_ != rows.CurrentRow() || selectedCount_ != rows.Count() || !rows.CurrentRowSelected())
        Begin(true);
    MoveBy(distance);
}

void TRecordRange::MoveBy(int distance) {
    if (distance == 0)
        return;
    TDataSet& dataSet = *grid_.ActiveDataSet();
    dataSet.CheckBrowseMode();
    const int step = distance < 0 ? -1 : 1;
    int moved = 0;
    // The grid sees one move instead of many, and scrolls as it does without Shift.
    KeepingPlace(dataSet, [&] {
        while (moved != distance && Step(step))
            moved += step;
    });
    dataSet.MoveBy(moved);
    RememberEnd();
}

bool TRecordRange::Step(int step) {
    TBookmarkList& rows = grid_.SelectedRows();
    if (before_.empty())
        direction_ = step;
    if (step != direction_) {
        rows.SetCurrentRowSelected(before_.back());
        before_.pop_back();
    }
    if (grid_.ActiveDataSet()->MoveBy(step) == 0)
        return false;
    if (step == direction_) {
        before_.push_back(rows.CurrentRowSelected());
        rows.SetCurrentRowSelected(select_);
    }
    return true;
}

void TRecordRange::RememberEnd() {
    end_ = grid_.SelectedRows().CurrentRow();
    selectedCount_ = grid_.SelectedRows().Count();
}

}  // namespace grid
