#include "vela/IntegerList.h"

#include <algorithm>
#include <utility>

namespace vela {

namespace {

constexpr int CapacityLimit = 134'217'728;

void CheckRange(const char* method, int value, int first, int limit) {
    if (value < first || value >= limit)
        throw EListError(QString("TvelaIntegerList.%1: %2 is out of range").arg(method).arg(value));
}

}  // namespace

void TvelaIntegerList::SetCount(int count) {
    CheckRange("SetCount", count, 0, CapacityLimit);
    if (count == Count())
        return;
    items_.resize(count);
    capacity_ = std::max(capacity_, count);
    emit OnChange();
}

void TvelaIntegerList::SetCapacity(int capacity) {
    CheckRange("SetCapacity", capacity, Count(), CapacityLimit);
    capacity_ = capacity;
}

qint32 TvelaIntegerList::Item(int index) const {
    CheckRange("Item", index, 0, Count());
    return items_[index];
}

void TvelaIntegerList::SetItem(int index, qint32 value) {
    CheckRange("SetItem", index, 0, Count());
    items_[index] = value;
    emit OnChange();
}

int TvelaIntegerList::IndexOf(qint32 value) const {
    const auto found = std::ranges::find(items_, value);
    return found == items_.end() ? -1 : int(found - items_.begin());
}

int TvelaIntegerList::Add(qint32 value) {
    const int index = Count();
    Insert(index, value);
    return index;
}

void TvelaIntegerList::Insert(int index, qint32 value) {
    CheckRange("Insert", index, 0, Count() + 1);
    if (Count() == capacity_)
        SetCapacity(capacity_ + (capacity_ < 5 ? 4 : capacity_ < 9 ? 8 : 16));
    items_.insert(items_.begin() + index, value);
    emit OnAdd(this, value);
    emit OnChange();
}

void TvelaIntegerList::Delete(int index) {
    CheckRange("Delete", index, 0, Count());
    const qint32 value = items_[index];
    items_.erase(items_.begin() + index);
    emit OnDelete(this, value);
    emit OnChange();
}

int TvelaIntegerList::Remove(qint32 value) {
    const int index = IndexOf(value);
    if (index >= 0)
        Delete(index);
    return index;
}

void TvelaIntegerList::Exchange(int first, int second) {
    for (const int index : {first, second})
        CheckRange("Exchange", index, 0, Count());
    std::swap(items_[first], items_[second]);
    emit OnChange();
}

void TvelaIntegerList::Move(int from, int to) {
    for (const int index : {from, to})
        CheckRange("Move", index, 0, Count());
    const qint32 value = items_[from];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, value);
    emit OnChange();
}

void TvelaIntegerList::Clear() {
    items_ = std::vector<qint32>();
    capacity_ = 0;
    emit OnClear();
    emit OnChange();
}

void TvelaIntegerList::Assign(const TvelaIntegerList& other) {
    // A copy, because the other list may be this one.
    const std::vector<qint32> values = other.items_;
    Clear();
    for (const qint32 value : values)
        Add(value);
}

}  // namespace vela
