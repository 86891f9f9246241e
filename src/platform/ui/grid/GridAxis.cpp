#include "platform/ui/grid/GridAxis.h"

#include <algorithm>

#include "platform/ui/grid/GridTypes.h"

namespace {

constexpr int GrabZone = 7;

}  // namespace

int IndexAfterMove(int index, int from, int to) {
    if (index == from)
        return to;
    if (from < index && index <= to)
        return index - 1;
    if (to <= index && index < from)
        return index + 1;
    return index;
}

TGridAxis::TGridAxis(int count, int fixedCount, int defaultSize)
    : count_(count), fixedCount_(fixedCount), defaultSize_(defaultSize), first_(fixedCount) {}

void TGridAxis::SetCount(int count) {
    count_ = std::max(count, 1);
    sizes_.erase(sizes_.lower_bound(count_), sizes_.end());
    fixedCount_ = std::min(fixedCount_, count_ - 1);
    SetFirst(first_);
}

void TGridAxis::SetFixedCount(int count) {
    first_ = fixedCount_ = std::clamp(count, 0, count_ - 1);
}

void TGridAxis::SetDefaultSize(int size) {
    defaultSize_ = size;
    sizes_.clear();
}

int TGridAxis::Size(int index) const {
    const auto found = sizes_.find(index);
    return found == sizes_.end() ? defaultSize_ : found->second;
}

bool TGridAxis::SetSize(int index, int size) {
    if (index < 0 || index >= count_)
        throw EInvalidGridOperation("Grid index out of range");
    if (size == Size(index))
        return false;
    sizes_[index] = size;
    return true;
}

void TGridAxis::SetFirst(int index) {
    first_ = std::clamp(index, fixedCount_, count_ - 1);
}

void TGridAxis::Move(int from, int to) {
    std::map<int, int> moved;
    for (const auto& [index, size] : sizes_)
        moved[IndexAfterMove(index, from, to)] = size;
    sizes_ = std::move(moved);
}

int TGridAxis::Pitch(int index) const {
    return std::max(Size(index) + lineWidth_, 0);
}

int TGridAxis::FixedExtent() const {
    int extent = 0;
    for (int index = 0; index < fixedCount_; ++index)
        extent += Pitch(index);
    return extent;
}

int TGridAxis::TotalExtent() const {
    int extent = (count_ - static_cast<int>(sizes_.size())) * std::max(defaultSize_ + lineWidth_, 0);
    for (const auto& [index, size] : sizes_)
        extent += Pitch(index);
    return extent;
}

std::vector<TGridSpan> TGridAxis::Spans(int extent) const {
    std::vector<TGridSpan> spans;
    int position = 0;
    const auto add = [&](int index, int end) {
        for (; index < end && position < extent; ++index) {
            if (Pitch(index) > 0)
                spans.push_back({index, position, std::max(Size(index), 0)});
            position += Pitch(index);
        }
    };
    add(0, fixedCount_);
    add(first_, count_);
    return spans;
}

TGridSpan TGridAxis::SpanOf(int firstIndex, int lastIndex, int extent) const {
    TGridSpan run;
    for (const TGridSpan& span : Spans(extent)) {
        if (span.index < firstIndex || span.index > lastIndex)
            continue;
        if (run.index < 0)
            run = span;
        run.size = span.End() - run.start;
    }
    return run;
}

int TGridAxis::IndexAt(int position, int extent) const {
    if (position < 0 || position >= extent)
        return -1;
    for (const TGridSpan& span : Spans(extent)) {
        if (position < span.End() + lineWidth_)
            return span.index;
    }
    return -1;
}

int TGridAxis::NearestIndex(int position, int extent) const {
    int nearest = Step(first_, 0);
    for (const TGridSpan& span : Spans(extent)) {
        if (span.index >= fixedCount_ && span.size > 0 && span.start <= position)
            nearest = span.index;
    }
    return nearest;
}

int TGridAxis::BorderAt(int position, int extent) const {
    for (const TGridSpan& span : Spans(extent)) {
        const int zoneStart = span.End() - (GrabZone - lineWidth_) / 2;
        if (span.size > 0 && position >= zoneStart && position < zoneStart + GrabZone)
            return span.index;
    }
    return -1;
}

int TGridAxis::FullyVisibleCount(int extent) const {
    int index = first_;
    for (int position = FixedExtent(); index < count_ && position + Size(index) <= extent; ++index)
        position += Pitch(index);
    return index - first_;
}

int TGridAxis::FirstEndingAt(int index, int extent) const {
    int first = std::clamp(index, fixedCount_, count_ - 1);
    // The last item's own line may fall outside.
    int room = extent + lineWidth_ - FixedExtent() - Pitch(first);
    while (first > fixedCount_ && Pitch(first - 1) <= room)
        room -= Pitch(--first);
    return first;
}

int TGridAxis::MaxFirst(int extent) const {
    return FirstEndingAt(NextShown(count_ - 1, -1), extent);
}

int TGridAxis::FirstShowing(int index, int extent) const {
    if (index < fixedCount_)
        return first_;
    return index <= first_ ? index : std::max(first_, FirstEndingAt(index, extent));
}

int TGridAxis::NextShown(int index, int step) const {
    for (; index >= fixedCount_ && index < count_; index += step) {
        if (!IsHidden(index))
            return index;
    }
    return -1;
}

int TGridAxis::Step(int from, int distance) const {
    const int direction = distance < 0 ? -1 : 1;
    const int wanted = std::clamp(from + distance, fixedCount_, count_ - 1);
    int found = NextShown(wanted, direction);
    if (found < 0)
        found = NextShown(wanted, -direction);
    return found < 0 ? from : found;
}
