// Selects a run of records as the current record is moved with Shift or by dragging. The records from the anchor to the
// current one take the anchor's state, and get their own back when the run shrinks. The link must be active.
#pragma once

#include <vector>

#include "platform/data/DataTypes.h"

class TRecordGrid;

namespace grid {

class TRecordRange {
public:
    explicit TRecordRange(TRecordGrid& grid) : grid_(grid) {}

    // Makes the current record the anchor and gives it this state.
    void Begin(bool select);
    // Moves the current record, no further than the ends of the data set.
    void MoveBy(int distance);
    // The same for Shift, which goes on with the last run if that was left selected and untouched, or begins one.
    void ExtendBy(int distance);

private:
    // False at the end of the data set.
    bool Step(int step);
    void RememberEnd();

    TRecordGrid& grid_;
    bool select_ = true;
    // For each record of the run after the anchor, whether it was selected before; and on which side they lie.
    std::vector<bool> before_;
    int direction_ = 1;
    TBookmark end_;
    int selectedCount_ = 0;
};

}  // namespace grid
