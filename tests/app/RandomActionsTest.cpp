// Fires the main window's actions in any order and at any moment, and checks after each that the journal and the menus
// agree with the board.
#include <random>

#include <QTest>
#include <QTimer>

#include "app/MainFormFixture.h"
#include "engine/MoveGen.h"
#include "engine/PositionString.h"
#include "support/MessageBoxes.h"

namespace {

class RandomActions : public TMainFormFixture, public testing::WithParamInterface<unsigned> {
protected:
    int Below(std::size_t limit) { return int(random_() % limit); }

    void Drag(int from, int to) {
        QTest::mousePress(&form->Board, Qt::LeftButton, {}, Middle(from));
        QTest::mouseRelease(&form->Board, Qt::LeftButton, {}, Middle(to));
    }

    void AnyMove() {
        const TMoveList moves = GenLegalMoves(form->Board.Cells(), form->Board.SideToMove());
        if (!moves.empty()) {
            const TMoveRecord& move = moves[Below(moves.size())];
            Drag(move.From(), move.To());
        }
    }

    void AnyAction() {
        const auto id = TActionId(Below(form->Actions.All().size()));
        if (id != actExit)
            form->Actions[id].trigger();
    }

    void AnyStep() {
        const int pick = Below(100);
        if (pick < 30) {
            AnyMove();
        } else if (pick < 55) {
            AnyAction();
        } else if (pick < 75) {
            form->Actions[Below(2) ? actMovePrev : actMoveNext].trigger();
        } else if (pick < 92) {
            QCoreApplication::processEvents();
            if (Below(2))
                form->Board.MoveNow();
        } else if (pick < 94) {
            // The user may leave the moves window on any row.
            form->dmMoves.tblMoves.MoveBy(Below(9) - 4);
        } else if (pick < 96) {
            Drag(PlayableCells[Below(PlayableCells.size())], PlayableCells[Below(PlayableCells.size())]);
        } else if (pick < 97) {
            form->Board.LoadGame(" 1. c3-d4 f6-e5   2. d4:f6 g7:e5   3. a3-b4 ", {});
            form->Actions[actMoveNext].trigger();
        } else if (pick < 99) {
            form->Board.SetDrawDelay(Below(2));
            form->Board.SetUndoDelay(Below(2));
        } else if (form->Board.BoardMode() == TBoardMode::Setup) {
            Execute({actBoardSetBoard});
        }
    }

    void CheckJournal() {
        using enum THalfMoveField;
        const THistory& history = form->Board.History();
        TdmMoves& dm = form->dmMoves;
        const int rows = int(history.size() + 1) / 2;
        ASSERT_EQ(dm.tblMoves.RecordCount(), rows);
        const TControlsDisabled quiet(dm.tblMoves);
        const TBookmark current = dm.tblMoves.Bookmark();
        for (int index = 0; index < 2 * rows; ++index) {
            SCOPED_TRACE(index);
            dm.tblMoves.SetRecNo(MoveNumberOf(index));
            const int color = index % 2 + 1;
            const THistoryRecord* record = index < std::ssize(history) ? &history[index] : nullptr;
            ASSERT_EQ(dm.tblMoves.FieldByName("MOVE_NUM")->AsInteger(), MoveNumberOf(index));
            ASSERT_EQ(dm.Field(Text, color).AsString().toStdString(), record ? record->Text : "");
            ASSERT_EQ(dm.Field(Position, color).AsString().toStdString(),
                      record ? PositionToText(record->Position.Cells, record->Position.Side) : "");
            ASSERT_EQ(dm.Field(Undone, color).AsBoolean(), record && index >= form->Board.MadeCount());
        }
        dm.tblMoves.GotoBookmark(current);
    }

    void CheckActions() {
        const TpvxBoard& board = form->Board;
        ASSERT_EQ(Checked(actBoardSetBoard), board.BoardMode() == TBoardMode::Setup);
        ASSERT_TRUE(Enabled(actMoveNext) || board.MadeCount() == std::ssize(board.History()));
        ASSERT_TRUE(Enabled(actMovePrev) || board.MadeCount() == 0);
        ASSERT_EQ(Checked(actWindowMove), form->Windows.MoveForm != nullptr);
    }

private:
    std::mt19937 random_{GetParam()};
};

TEST_P(RandomActions, LeaveTheJournalEqualToTheHistory) {
    Start();
    TMessageBoxes boxes;
    QTimer dialogCloser;
    dialogCloser.callOnTimeout([] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && !qobject_cast<QMessageBox*>(dialog))
            dialog->close();
    });
    dialogCloser.start();

    int withUndoneMoves = 0;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        AnyStep();
        ASSERT_NO_FATAL_FAILURE(CheckJournal());
        ASSERT_NO_FATAL_FAILURE(CheckActions());
        withUndoneMoves += form->Board.MadeCount() < std::ssize(form->Board.History());
    }
    EXPECT_GT(withUndoneMoves, 100);
    EXPECT_THAT(boxes.Take(),
                testing::Each(testing::Truly([](const QString& text) { return text.contains("выиграл"); })));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomActions, testing::Values(1U, 2U, 3U));

}  // namespace
