#include "database/store/StoreFixture.h"
#include "engine/MoveGen.h"
#include "engine/PositionString.h"
#include "engine/RootSearch.h"

namespace {

using testing::ElementsAre;
using OpeningBook = TStoreFixture;

constexpr const char* Moves = "SELECT MOVE, DEBUT_ID FROM BOARD ORDER BY ID";

TEST_F(OpeningBook, AddsOnlyWhatIsNewAndUnnamesWhatTwoOpeningsShare) {
    Save(LineOf("c3-d4 d6-c5 b2-c3"), false, true, {.DebutID = 1});
    dm->dbMorvandel.Execute("UPDATE BOARD SET SCORE_ID = 3, COUNT = 8");
    Save(LineOf("c3-d4 d6-c5 b2-c3"), false, true, {.DebutID = 1});
    Save(LineOf("c3-d4 d6-c5 g3-h4"), false, true, {.DebutID = 0});
    EXPECT_THAT(Rows(Moves), ElementsAre("c3-d4|1", "d6-c5|1", "b2-c3|1", "g3-h4|0"));

    Save(LineOf("c3-d4 b6-a5"), false, true, {.DebutID = 2});
    EXPECT_THAT(Rows("SELECT MOVE, DEBUT_ID, SCORE_ID, COUNT FROM BOARD ORDER BY ID"),
                ElementsAre("c3-d4|0|3|8", "d6-c5|1|3|8", "b2-c3|1|3|8", "g3-h4|0|1|0", "b6-a5|2|1|0"));
    EXPECT_EQ(Count("OPENING"), 3);
    EXPECT_EQ(Count("GAME"), 0);
}

TEST_F(OpeningBook, AGameThatBlackBeginsStartsAtBlacksMove) {
    TPlayedLine line({GetInitialBoard(), TSide::Black});
    Save(line, false, true);
    EXPECT_EQ(Count("OPENING") + Count("BOARD"), 0);

    const QString start = line.PositionText();
    line.Play("b6-a5");
    Save(line, false, true);
    EXPECT_THAT(Rows("SELECT OPENING.BOARD, MOVE, BOARD.BOARD FROM BOARD JOIN OPENING ON OPENING.ID = OPENING_ID"),
                ElementsAre(start + "|b6-a5|" + line.PositionText()));
}

TEST_F(OpeningBook, TheLastMoveLeadsToThePositionThatItProduces) {
    const QString lastPosition = "SELECT BOARD FROM BOARD ORDER BY ID DESC LIMIT 1";
    const TPlayedLine line = LineOf("c3-d4 d6-c5 b2-c3");
    Write(line.Rows());
    dm->CopyMovesToTmpMove(BookMark);
    dm->SaveLineToBook(0, LineOf("c3-d4").PositionText());
    dm->EmptyTmpMove();
    EXPECT_THAT(Rows(lastPosition), ElementsAre(line.PositionText()));

    const TPosition start = ParsePosition(TwinCaptures).value();
    for (const TMoveRecord& capture : GenLegalMoves(start.Cells, start.Side)) {
        TPlayedLine twin(start);
        twin.Play(capture);
        Save(twin, false, true);
        EXPECT_THAT(Rows(lastPosition), ElementsAre(twin.PositionText()));
    }
}

TEST_F(OpeningBook, RefusesALineWithAMoveThatWasNotPlayed) {
    for (const char* edited : {"d6-d5", "d6-e5"}) {
        Write(LineOf("c3-d4 d6-c5 b2-c3").Rows());
        dm->CopyMovesToTmpMove(BookMark);
        dm->tblTmpMove.Edit();
        dm->tblTmpMove.FieldByName("BLACK_MOVE")->SetAsString(edited);
        EXPECT_THROW(dm->SaveLineToBook(1, {}), EDatabaseError);
        EXPECT_EQ(Count("OPENING") + Count("BOARD"), 0);
        dm->EmptyTmpMove();
    }
}

// The value for white after the best play of both sides.
int Searched(const QVariant& position, int depth) {
    const std::atomic<bool> stop = false;
    std::atomic<std::uint64_t> nodes = 0;
    return TRootSearch(ParsePosition(position.toString().toStdString()).value(), {stop, nodes}).SearchRoot(depth).Value;
}

TEST(StarterBook, HoldsNoMoveThatGivesAwayMaterial) {
    constexpr int Depth = 7;
    constexpr int HalfAMan = 500;
    TSqlConnection book;
    book.Open(DATA_FILES_DIR "/morvandel.mdb", TSqlAccess::ReadOnly);
    int checked = 0;
    for (TSqlStatement move(book, "SELECT BOARD, MOVE, ID FROM BOARD"); move.Step(); ++checked) {
        EXPECT_LT(std::abs(Searched(move.Value(0), Depth)), HalfAMan)
            << move.Value(1).toString().toStdString() << ", row " << move.Integer(2);
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
