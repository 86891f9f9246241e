#include "platform/ui/grid/BookmarkList.h"

#include <algorithm>

#include <QScopeGuard>

#include "platform/data/FindOutwards.h"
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
    if (!current || Contains(current) == selected)
        return;
    if (Find(current, recent_)) {
        items_.erase(items_.begin() + recent_);
        members_.erase(current);
    } else {
        items_.insert(items_.begin() + recent_, current);
        members_.insert(current);
    }
    // Not only the current row: the grid's own notion of it lags behind while controls are disabled.
    grid_.Invalidate();
    grid_.SelectedRowsChanged();
}

bool TBookmarkList::Find(const TBookmark& bookmark, int& index) const {
    const bool found = Contains(bookmark);
    index = found ? FindOutwards(Count(), recent_, [&](int at) { return items_[at] == bookmark; }) : PlaceFor(bookmark);
    return found;
}

int TBookmarkList::PlaceFor(const TBookmark& bookmark) const {
    const auto precedes = [&](const TBookmark& item) { return Compare(item, bookmark) < 0; };
    // A run is selected neighbour by neighbour, and comparing distant records is slow in a large table.
    for (const int place : {recent_, recent_ + 1}) {
        if (place <= Count() && (place == 0 || precedes(items_[place - 1])) &&
            (place == Count() || !precedes(items_[place])))
            return place;
    }
    return int(std::ranges::partition_point(items_, precedes) - items_.begin());
}

int TBookmarkList::Compare(const TBookmark& first, const TBookmark& second) const {
    return grid_.DataLink().DataSet()->CompareBookmarks(first, second);
}

void TBookmarkList::Clear() {
    if (items_.empty())
        return;
    items_.clear();
    members_.clear();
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
        if (!items_.empty() && items_.back() == last) {
            items_.pop_back();
            members_.erase(last);
        }
    }
}

void TBookmarkList::LinkActive(bool active) {
    linkActive_ = active;
    Clear();
}
