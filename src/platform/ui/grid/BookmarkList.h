// The records that the user has selected in a data grid, as bookmarks in the order that the data set gave them when
// they were selected. The grid owns it.
#pragma once

#include <set>
#include <vector>

#include "platform/data/DataTypes.h"

class TRecordGrid;

class TBookmarkList {
public:
    explicit TBookmarkList(TRecordGrid& grid) : grid_(grid) {}

    int Count() const { return int(items_.size()); }
    const std::vector<TBookmark>& Items() const { return items_; }

    // These three throw EInvalidGridOperation while the link is not active. While a row is being viewed, they speak of
    // that row. A new record cannot be selected before it is posted.
    TBookmark CurrentRow() const;
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool selected);

    // `index` becomes the place where the bookmark is, or would be inserted.
    bool Find(const TBookmark& bookmark, int& index) const;
    bool Contains(const TBookmark& bookmark) const { return members_.contains(bookmark); }
    int Compare(const TBookmark& first, const TBookmark& second) const;

    void Clear();
    // Deletes the selected records, the last first. After a failure those not yet deleted are still in the list.
    void Delete();
    void LinkActive(bool active);

private:
    int PlaceFor(const TBookmark& bookmark) const;

    TRecordGrid& grid_;
    std::vector<TBookmark> items_;
    // The same records, to be found even after an edit or a deletion has upset their order.
    std::set<TBookmark> members_;
    // Where the list was last changed.
    int recent_ = 0;
    bool linkActive_ = false;
};
