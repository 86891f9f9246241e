// Goes to the record whose text in the current column begins with what the user types, whatever the case. The prefix
// found so far is the grid's Interaction().searchText, which the painter shows.
#pragma once

#include <chrono>

#include <QKeyCombination>
#include <QTimer>

#include "platform/data/DataTypes.h"

namespace grid {

class TCustomDataGrid;

inline constexpr QKeyCombination IncSearchStartKey{Qt::ControlModifier, Qt::Key_F};
inline constexpr QKeyCombination IncSearchNextKey{Qt::ControlModifier, Qt::Key_Return};
inline constexpr QKeyCombination IncSearchPriorKey{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Return};
inline constexpr std::chrono::milliseconds IncSearchPause{1500};

class TIncrementalSearch {
public:
    explicit TIncrementalSearch(TCustomDataGrid& grid);

    bool Running() const;
    // The link is active and a column is current.
    bool Possible() const;
    // Waits for the first character for as long as it takes.
    void Start();
    // Starts the search if need be. A text that no record continues with is dropped.
    void Append(const QString& text);
    void RemoveLast();
    // The next (+1) or previous (-1) record with the same prefix.
    void FindAgain(int step);
    void Stop();
    // Ends the search when something else has left its cell.
    void FollowCurrentCell();

    // Runs out when the user has paused for long enough.
    QTimer& PauseTimer() { return pause_; }

private:
    // A step of 0 takes the current record if it matches, otherwise the first that does.
    void Find(const QString& wanted, int step);
    bool Seek(const QString& wanted, int step);
    bool Matches(const QString& wanted) const;
    void Show(const QString& found);

    TCustomDataGrid& grid_;
    QTimer pause_;
    TBookmark record_;
    int dataCol_ = -1;
    bool seeking_ = false;
};

}  // namespace grid
