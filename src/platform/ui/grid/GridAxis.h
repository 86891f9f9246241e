// The columns or the rows of a grid: how many, how large, which are fixed and how far the others are scrolled.
// Positions run from the leading edge, whatever the reading direction; "extent" is the length of the client area.
#pragma once

#include <map>
#include <vector>

// Where a column or row lies. Its grid line follows at End().
struct TGridSpan {
    int index = -1;
    int start = 0;
    int size = 0;

    int End() const { return start + size; }
    bool operator==(const TGridSpan&) const = default;
};

// Where an item of a list comes to lie when another, or itself, is moved.
int IndexAfterMove(int index, int from, int to);

// Always holds at least one scrolling item. An item whose size is below 1 is hidden; at minus the line width it gives
// up its grid line too.
class TGridAxis {
public:
    TGridAxis(int count, int fixedCount, int defaultSize);

    int Count() const { return count_; }
    // At least 1. Lowers the fixed count if it has to, and forgets the sizes of the items that go.
    void SetCount(int count);
    int FixedCount() const { return fixedCount_; }
    // Kept below the count. Scrolls back to the start.
    void SetFixedCount(int count);
    int DefaultSize() const { return defaultSize_; }
    // Gives every item this size.
    void SetDefaultSize(int size);
    int Size(int index) const;
    // False when that changes nothing. Throws EInvalidGridOperation for an index outside the axis.
    bool SetSize(int index, int size);
    int LineWidth() const { return lineWidth_; }
    void SetLineWidth(int width) { lineWidth_ = width; }
    // The first scrolling item in view.
    int First() const { return first_; }
    void SetFirst(int index);
    // Takes an item's size to its new place.
    void Move(int from, int to);

    bool IsHidden(int index) const { return Size(index) <= 0; }
    // The room that an item takes with its line.
    int Pitch(int index) const;
    int FixedExtent() const;
    int TotalExtent() const;

    // The fixed items and then the scrolling ones that are at least partly in view; those without room are left out.
    std::vector<TGridSpan> Spans(int extent) const;
    // What is in view of a run of items; has the index -1 when nothing is.
    TGridSpan SpanOf(int firstIndex, int lastIndex, int extent) const;
    // A grid line counts with the item before it. -1 outside the items.
    int IndexAt(int position, int extent) const;
    // The scrolling item in view that is nearest to a position.
    int NearestIndex(int position, int extent) const;
    // The item whose far border can be grabbed at a position, or -1.
    int BorderAt(int position, int extent) const;
    // The scrolling items that are wholly in view.
    int FullyVisibleCount(int extent) const;
    // The smallest First() that shows the whole of an item, or as much of it as fits.
    int FirstEndingAt(int index, int extent) const;
    // Scrolling further would only show empty space.
    int MaxFirst(int extent) const;
    // The First() nearest to the present one that shows an item.
    int FirstShowing(int index, int extent) const;
    // The first scrolling item that is not hidden, from an index on in steps of +1 or -1; -1 when there is none.
    int NextShown(int index, int step) const;
    // The scrolling item `distance` places on: no further than the ends, and not a hidden one.
    int Step(int from, int distance) const;

private:
    int count_;
    int fixedCount_;
    int defaultSize_;
    int lineWidth_ = 1;
    int first_;
    std::map<int, int> sizes_;  // only those set singly, so that a long grid costs nothing
};
