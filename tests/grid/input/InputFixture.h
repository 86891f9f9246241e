// The grid of games in an open window, with thirty records of which about ten are in view.
#pragma once

#include <QApplication>
#include <QTimer>

#include "grid/GridFixture.h"
#include "grid/input/GridInput.h"
#include "platform/ui/grid/BookmarkList.h"

namespace grid {

inline constexpr auto Ctrl = Qt::ControlModifier;
inline constexpr auto Shift = Qt::ShiftModifier;

class TInputFixture : public TGridFixture {
protected:
    TInputFixture() {
        UseColumns({"NAME", "YEAR", "WON", "SCORE"});
        for (TColumn* column : grid.Columns().Items())
            column->SetWidth(80);
        FillUpTo(30);
        user.Open({400, 200});
    }

    // The selected records by their numbers.
    QList<int> SelectedNumbers() {
        QList<int> numbers;
        const TControlsDisabled quiet(games);
        const TBookmark place = games.Bookmark();
        for (games.First(); !games.Eof(); games.Next()) {
            if (grid.SelectedRows().CurrentRowSelected())
                numbers.append(games.RecNo());
        }
        games.GotoBookmark(place);
        return numbers;
    }
    TDataGridSelectionType SelectionType() const { return grid.Selection().SelectionType(); }

    // Lets the timer's time pass.
    static void RunOut(QTimer& timer) {
        ASSERT_TRUE(timer.isActive());
        QTimerEvent tick(timer.timerId());
        QApplication::sendEvent(&timer, &tick);
    }
};

}  // namespace grid
