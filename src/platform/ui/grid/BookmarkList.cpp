#include "platform/ui/grid/BookmarkList.h"

#include <algorithm>

#include <QScopeGuard>

#include "platform/ui/grid/GridDataLink.h"
#include "platform/ui/grid/RecordGrid.h"

TBookmark TBookmarkList::CurrentRow() const {
    if (!linkActive_)
        throw EInvalidGridOperation("Cannot perform this operation on a closed dataset");
    return grid_.DataLink().DataSet()->Bookmark();
}

bool TBookmarkList::CurrentRowSelected() const {
    return Contains(CurrentRow());
}

void TBookmarkList::SetCurrentRowSelected(bool selected) {
    const TBookmark current = CurrentRow();
    int index = 0;
    if (!current || Find(current, index) == selected)
        return;
    if (selected)
        items_.insert(items_.begin() + index, current);
    else
        items_.erase(items_.begin() + index);
    // Not only the current row: the grid's own notion of it lags behind while controls are disabled.
    grid_.Invalidate();
    grid_.SelectedRowsChanged();
}

bool TBookmarkList::Find(const TBookmark& bookmark, int& index) const {
    const auto place = std::ranges::lower_bound(
        items_, bookmark,
        [this](const TBookmark& first, const TBookmark& second) { return Compare(first, second) < 0; });
    index = int(place - items_.begin());
    return place != items_.end() && *place == bookmark;
}

bool TBookmarkList::Contains(const TBookmark& bookmark) const {
    int index = 0;
    return Find(bookmark, index);
}

int TBookmarkList::Compare(const TBookmark& first, const TBookmark& second) const {
    return grid_.DataLink().DataSet()->CompareBookmarks(first, second);
}

void TBookmarkList::Clear() {
    if (items_.empty())
        return;
    items_.clear();
    grid_.Invalidate();
    grid_.SelectedRowsChanged();
}

void TBookmarkList::Delete() {
    if (items_.empty())
        return;
    const auto tell = qScopeGuard([this] { grid_.SelectedRowsChanged(); });
    TDataSet& dataSet = *grid_.DataLink().DataSet();
    const TControlsDisabled quiet(dataSet);
    while (!items_.empty()) {
        const TBookmark last = items_.back();
        dataSet.GotoBookmark(last);
        // A record that is gone or filtered out leaves the data set on another one, which the user has not chosen.
        if (dataSet.Bookmark() == last)
            dataSet.Delete();
        // A handler of the deletion may have changed the selection.
        if (!items_.empty() && items_.back() == last)
            items_.pop_back();
    }
}

void TBookmarkList::LinkActive(bool active) {
    linkActive_ = active;
    Clear();
}
