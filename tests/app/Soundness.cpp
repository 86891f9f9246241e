#include "app/Soundness.h"

#include <gtest/gtest.h>

#include "app/MainFrm.h"
#include "board/Game.h"
#include "database/store/MoveRows.h"
#include "engine/PositionString.h"
#include "platform/data/DataLink.h"

namespace {

std::string TextOf(const TPosition& position) {
    return PositionToText(position.Cells, position.Side);
}

void CheckBoard(const TpvxBoard& board) {
    const THistory& history = board.History();
    for (int index = 0; index < std::ssize(history); ++index) {
        const std::string after = TextOf(PositionAfter(history[index].Position, history[index].Move));
        if (index + 1 < std::ssize(history)) {
            ASSERT_EQ(TextOf(history[index + 1].Position), after) << index;
        }
        if (index + 1 == board.MadeCount()) {
            ASSERT_EQ(board.GetPositionText().toStdString(), after);
        }
    }
    if (board.MadeCount() == 0 && !history.empty()) {
        ASSERT_EQ(board.GetPositionText().toStdString(), TextOf(history.front().Position));
    }
}

void CheckJournal(const TpvxBoard& board, TdmMoves& dm) {
    using enum THalfMoveField;
    const THistory& history = board.History();
    const int rows = int(history.size() + 1) / 2;
    ASSERT_EQ(dm.tblMoves.RecordCount(), rows);
    // Read through a link of its own, so that the check neither moves the journal nor repaints its grid.
    TDataSource source(&dm.tblMoves);
    TDataLink link;
    link.SetBufferCount(qMax(rows, 1));
    link.SetDataSource(&source);
    for (int index = 0; index < 2 * rows; ++index) {
        const auto view = link.ViewRow(index / 2);
        const int color = index % 2 + 1;
        const THistoryRecord* record = index < std::ssize(history) ? &history[index] : nullptr;
        ASSERT_EQ(dm.tblMoves.FieldByName("MOVE_NUM")->AsInteger(), MoveNumberOf(index));
        ASSERT_EQ(dm.Field(Text, color).AsString().toStdString(), record ? record->Text : "") << index;
        ASSERT_EQ(dm.Field(Position, color).AsString().toStdString(), record ? TextOf(record->Position) : "") << index;
        // A half-move that is being taken back is marked once its pieces are back.
        if (!(board.Animating() && index == board.MadeCount())) {
            ASSERT_EQ(dm.Field(Undone, color).AsBoolean(), record && index >= board.MadeCount()) << index;
        }
    }
}

void CheckActions(TMainForm& form) {
    const TpvxBoard& board = form.Board;
    ASSERT_EQ(form.Actions.Checked(actBoardSetBoard), board.BoardMode() == TBoardMode::Setup);
    ASSERT_TRUE(form.Actions[actMoveNext].isEnabled() || board.MadeCount() == std::ssize(board.History()) ||
                board.Animating());
    ASSERT_TRUE(form.Actions[actMovePrev].isEnabled() || board.MadeCount() == 0);
    ASSERT_EQ(form.Actions.Checked(actWindowMove), form.Windows.MoveForm != nullptr);
}

void CheckBook(TSqlConnection& database) {
    TSqlStatement moves(database,
                        "SELECT MOVE, OPENING.BOARD, BOARD.BOARD FROM BOARD"
                        " LEFT JOIN OPENING ON OPENING.ID = OPENING_ID");
    while (moves.Step()) {
        const TSavedHalfMove move{.Text = moves.Value(0).toString(), .Position = moves.Value(1).toString()};
        const QString after = moves.Value(2).toString();
        ASSERT_EQ(PositionAfterHalfMove(move, after).value_or("illegal"), after) << move.Text.toStdString();
    }
}

// Each half-move leads to the position before the next, and the last one to the game's end.
void CheckGames(TSqlConnection& database) {
    // A position that was only set up is the game's end, or else stands in white's empty half-move.
    ASSERT_EQ(
        database.SelectValue("SELECT COUNT(*) FROM GAME"
                             " WHERE ID NOT IN (SELECT GAME_ID FROM GAME_END UNION SELECT GAME_ID FROM GAME_MOVES)"),
        0);
    TSqlStatement moves(database, R"(
        SELECT GAME_ID, MOVE, POSITION,
               COALESCE(LEAD(POSITION) OVER (PARTITION BY GAME_ID ORDER BY HALF_MOVE),
                        (SELECT POSITION FROM GAME_END WHERE GAME_END.GAME_ID = HALVES.GAME_ID))
        FROM (SELECT GAME_ID, 2 * MOVE_NUM AS HALF_MOVE, WHITE_MOVE AS MOVE, WHITE_POSITION AS POSITION FROM GAME_MOVES
              UNION ALL SELECT GAME_ID, 2 * MOVE_NUM + 1, BLACK_MOVE, BLACK_POSITION FROM GAME_MOVES) AS HALVES
        WHERE MOVE NOT IN ('', ' ... '))");
    while (moves.Step()) {
        const TSavedHalfMove move{.Text = moves.Value(1).toString(), .Position = moves.Value(2).toString()};
        const QString after = moves.Value(3).toString();
        ASSERT_EQ(PositionAfterHalfMove(move, after).value_or("illegal"), after)
            << move.Text.toStdString() << " in game " << moves.Integer(0);
    }
}

}  // namespace

void CheckGame(TMainForm& form) {
    CheckBoard(form.Board);
    CheckJournal(form.Board, form.dmMoves);
    CheckActions(form);
}

void CheckNothingIsPending(TMainForm& form) {
    if (!form.dmBoard || !form.dmBoard->DatabaseOpen)
        return;
    const TdmBoard& dm = *form.dmBoard;
    ASSERT_FALSE(dm.dbMorvandel.InTransaction());
    ASSERT_TRUE(dm.tblTmpMove.IsEmpty());
    for (int index = 0; const TSqlTable* table : {&dm.tblDebut, &dm.tblCategory, &dm.tblSource, &dm.tblBoard,
                                                  &dm.tblTmpMove, &dm.tblGame, &dm.tblGameMoves, &dm.tblSourceList}) {
        ASSERT_EQ(table->State(), dsBrowse) << "table " << index;
        ++index;
    }
}

void CheckDatabase(const QString& fileName) {
    TSqlConnection database;
    database.Open(fileName, TSqlAccess::ReadOnly);
    ASSERT_EQ(database.SelectValue("PRAGMA integrity_check").toString(), "ok");
    ASSERT_EQ(database.SelectValue("PRAGMA foreign_key_check").toString(), "");
    CheckBook(database);
    CheckGames(database);
}
