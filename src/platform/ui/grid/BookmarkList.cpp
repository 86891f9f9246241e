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
    if (!current || Contains(current) == selected)
        return;
    int index = 0;
    Find(current, index);
    if (selected) {
        items_.insert(items_.begin() + index, current);
        members_.insert(current);
    } else {
        items_.erase(items_.begin() + index);
        members_.erase(current);
    }
    // Not only the current row: the grid's own notion of it lags behind while controls are disabled.
    grid_.Invalidate();
    grid_.SelectedRowsChanged();
}

bool TBookmarkList::Find(const TBookmark& bookmark, int& index) const {
    const auto precedes = [this](const TBookmark& first, const TBookmark& second) {
        return Compare(first, second) < 0;
    };
    const bool found = Contains(bookmark);
    const auto place =
        found ? std::ranges::find(items_, bookmark) : std::ranges::lower_bound(items_, bookmark, precedes);
    index = int(place - items_.begin());
    return found;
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
