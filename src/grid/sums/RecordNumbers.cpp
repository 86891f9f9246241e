#include "grid/sums/RecordNumbers.h"

#include <algorithm>

#include "platform/data/DataSet.h"

namespace grid {

TBookmark TRecordNumbers::At(int index) const {
    return index >= 0 && index < Count() ? bookmarks_[size_t(index)] : TBookmark();
}

int TRecordNumbers::FindBookmarkIndex(const TBookmark& bookmark) const {
    if (!bookmark)
        return -1;
    // Outwards by equality, because a deleted record no longer has a place by which the data set could order it.
    for (int distance = 0; distance <= std::max(lastFound_, Count() - lastFound_); ++distance) {
        for (const int index : {lastFound_ + distance, lastFound_ - distance}) {
            if (At(index) == bookmark)
                return lastFound_ = index;
        }
    }
    return -1;
}

void TRecordNumbers::Clear() {
    bookmarks_.clear();
    lastFound_ = 0;
}

void TRecordNumbers::Insert(TDataSet& dataSet, const TBookmark& bookmark) {
    // The base class compares positions, where a memory table would compare the records' ages.
    const auto place = std::ranges::partition_point(
        bookmarks_, [&](const TBookmark& listed) { return dataSet.TDataSet::CompareBookmarks(listed, bookmark) < 0; });
    lastFound_ = int(place - bookmarks_.begin());
    bookmarks_.insert(place, bookmark);
}

void TRecordNumbers::RemoveAt(int index) {
    if (index >= 0 && index < Count())
        bookmarks_.erase(bookmarks_.begin() + index);
}

}  // namespace grid
