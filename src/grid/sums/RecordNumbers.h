// The bookmarks of all records in their order, which number the records of a data set that cannot do so itself.
#pragma once

#include <vector>

#include "platform/data/DataTypes.h"

class TDataSet;

namespace grid {

class TRecordNumbers {
public:
    int Count() const { return int(bookmarks_.size()); }
    // Empty for an index outside the list.
    TBookmark At(int index) const;
    // From 0; -1 when it is not listed. Quick near the one found last.
    int FindBookmarkIndex(const TBookmark& bookmark) const;

    void Clear();
    void Append(const TBookmark& bookmark) { bookmarks_.push_back(bookmark); }
    // Lists a record at its place in the data set's order.
    void Insert(TDataSet& dataSet, const TBookmark& bookmark);
    // Nothing for an index outside the list.
    void RemoveAt(int index);

private:
    std::vector<TBookmark> bookmarks_;
    mutable int lastFound_ = 0;
};

}  // namespace grid
