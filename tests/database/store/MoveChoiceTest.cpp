#include "board/Game.h"
#include "database/store/MoveChoice.h"
#include "database/store/StoreFixture.h"
#include "engine/EndgameKey.h"
#include "engine/MoveGen.h"
#include "engine/PositionString.h"
#include "support/DataFiles.h"

namespace {

using testing::ElementsAre;

const TPosition Initial{GetInitialBoard(), TSide::White};

QString TextOf(const TPosition& position) {
    return QString::fromStdString(PositionToText(position.Cells, position.Side));
}

std::vector<TPosition> Successors(const TPosition& position) {
    std::vector<TPosition> successors;
    for (const TMoveRecord& move : GenLegalMoves(position.Cells, position.Side))
        successors.push_back(PositionAfter(position, move));
    return successors;
}

class MoveChoice : public TStoreFixture {
protected:
    struct TEntry {
        int mark;
        int count;
    };

    // The book gets the position's first moves, in generation order.
    void SetBook(const TPosition& position, const std::vector<TEntry>& entries) {
        TSqlConnection& db = dm->dbMorvandel;
        db.ExecuteScript("DELETE FROM BOARD; DELETE FROM OPENING");
        db.Execute("INSERT INTO OPENING (ID, BOARD) VALUES (1, ?)", {TextOf(position)});
        for (std::size_t i = 0; i < entries.size(); ++i) {
            db.Execute("INSERT INTO BOARD (OPENING_ID, BOARD, SCORE_ID, COUNT) VALUES (1, ?, ?, ?)",
                       {TextOf(Successors(position)[i]), entries[i].mark, entries[i].count});
        }
        dm->qryMaxCount.Requery();
    }

    int Choose(const TPosition& position) {
        QStringList positionList;
        for (const TPosition& successor : Successors(position))
            positionList << TextOf(successor);
        chosen = 0;
        SearchPosition(*dm, TextOf(position), positionList, chosen);
        return chosen;
    }

    QString Stamps() { return Rows("SELECT COUNT FROM BOARD ORDER BY ID").join(' '); }

    int chosen = 0;
};

TEST_F(MoveChoice, TakesTheBestMarkThenTheOldestStampAndStampsIt) {
    const struct {
        std::vector<TEntry> book;
        int chosen;
        const char* stamps;
    } cases[] = {
        {{{1, 5}, {1, 2}}, 2, "5 6"},
        {{{1, 2}, {1, 5}}, 1, "6 5"},
        {{{1, 0}, {1, 0}}, 2, "0 1"},
        {{{0, 0}, {-1, 0}}, 0, "0 0"},
        {{{1, 3}, {2, 9}, {2, 5}}, 2, "3 10 5"},
        {{{3, 7}, {2, 0}, {1, 0}}, 1, "8 0 0"},
    };
    for (const auto& c : cases) {
        SetBook(Initial, c.book);
        EXPECT_EQ(Choose(Initial), c.chosen) << c.stamps;
        EXPECT_EQ(Stamps(), c.stamps);
    }
}

TEST_F(MoveChoice, StampsGrowOnlyWhenTheirMaximumIsReadAgain) {
    SetBook(Initial, {{1, 4}, {1, 3}});
    EXPECT_THAT((std::vector{Choose(Initial), Choose(Initial)}), ElementsAre(2, 1));
    EXPECT_EQ(Stamps(), "5 5");
    dm->qryMaxCount.Requery();
    Choose(Initial);
    EXPECT_EQ(Stamps(), "5 6");
}

TEST_F(MoveChoice, ALockWhileTheMaximumWasReadDoesNotSpoilLaterChoices) {
    SetBook(Initial, {{1, 4}, {1, 3}});
    dm->dbMorvandel.ExecuteScript("PRAGMA busy_timeout = 0");
    TSqlConnection other;
    other.Open(fileName);
    other.Execute("BEGIN EXCLUSIVE");
    EXPECT_THROW(dm->qryMaxCount.Requery(), EDatabaseError);
    other.Close();
    EXPECT_EQ(Choose(Initial), 2);
    EXPECT_EQ(Stamps(), "4 5");
}

TEST_F(MoveChoice, AMoveThatCannotBeStampedIsStillChosen) {
    SetBook(Initial, {{1, 0}});
    dm->dbMorvandel.ExecuteScript("PRAGMA query_only = ON");
    EXPECT_THROW(Choose(Initial), EDatabaseError);
    EXPECT_EQ(chosen, 1);
}

TEST_F(MoveChoice, OnlyAnEndgameWithoutItsTableConsultsTheBookFromAnUnknownPosition) {
    const TPosition drawn = SetUpPosition("W: KC1  B: KB8", TSide::White);
    for (const auto& [position, expected] : {std::pair(Initial, 0), std::pair(drawn, 1)}) {
        SetBook(position, {{1, 0}});
        dm->dbMorvandel.Execute("DELETE FROM OPENING");
        EXPECT_EQ(Choose(position), expected);
    }
    // One that the book knows is chosen from twice.
    SetBook(drawn, {{1, 0}, {1, 0}});
    EXPECT_EQ(Choose(drawn), 1);
    EXPECT_EQ(Stamps(), "1 1");
    CopyDataFiles(folder.path(), {"COUNT02.mdb"});
    Open();
    EXPECT_EQ(Choose(drawn), 0);
}

class EndgameChoice : public MoveChoice {
protected:
    EndgameChoice() {
        CopyDataFiles(folder.path(), {"COUNT02.mdb", "COUNT03.mdb"});
        Open();
    }

    // RESULT_ID * COUNT, as the side to move sees it.
    int Value(const TPosition& position) {
        const auto [first, second, third] = ThreePieceKey(position.Cells);
        const bool white = position.Side == TSide::White;
        const QVariant value = dm->dbCount03.SelectValue(
            "SELECT RESULT_ID * COUNT FROM BOARD WHERE (KEY1, KEY2, KEY3, WHITE_NEXT) = (?, ?, ?, ?)",
            {int(first), int(second), int(third), white});
        EXPECT_TRUE(value.isValid()) << TextOf(position).toStdString();
        return white ? value.toInt() : -value.toInt();
    }

    TPosition RandomPosition() {
        TPosition position{GetEmptyBoard(), random() % 2 ? TSide::White : TSide::Black};
        for (const TSide side : {TSide::White, TSide::Black, random() % 2 ? TSide::White : TSide::Black}) {
            const std::size_t square = random() % PlayableCells.size();
            const bool crowned = side == TSide::White ? square < 4 : square >= 28;
            position.Cells[PlayableCells[square]] = crowned || random() % 3 == 0 ? KingOf(side) : ManOf(side);
        }
        return position;
    }

    std::mt19937 random{7};
};

// Values that agree with their successors', down to the positions without a move, can only be the true ones.
TEST_F(EndgameChoice, EveryValueFollowsFromThoseAfterTheMoves) {
    for (int i = 0; i < 3000; ++i) {
        const TPosition position = RandomPosition();
        int quickestWin = 0, longestLoss = 0;
        bool draws = false;
        for (const TPosition& successor : Successors(position)) {
            const int value = Value(successor);
            if (value < 0 && (quickestWin == 0 || -value < quickestWin))
                quickestWin = -value;
            longestLoss = std::max(longestLoss, value);
            draws |= value == 0;
        }
        const int expected = quickestWin > 0 ? quickestWin + 1 : draws ? 0 : -(longestLoss + 1);
        ASSERT_EQ(Value(position), expected) << TextOf(position).toStdString();
    }
}

TEST_F(EndgameChoice, WinsAWonPositionInExactlyItsCountAgainstTheBestDefence) {
    int longest = 0;
    for (int i = 0; i < 600; ++i) {
        TPosition position = RandomPosition();
        SCOPED_TRACE(TextOf(position).toStdString());
        const int count = Value(position);
        if (count <= 0) {
            EXPECT_EQ(Choose(position), 0);
            continue;
        }
        const TSide winner = position.Side;
        int halfMoves = 0;
        for (auto next = Successors(position); !next.empty() && halfMoves < count; next = Successors(position)) {
            if (position.Side == winner) {
                ASSERT_NE(Choose(position), 0) << TextOf(position).toStdString();
                position = next[chosen - 1];
            } else {
                position = std::ranges::max(next, {}, [&](const TPosition& reply) { return Value(reply); });
            }
            ++halfMoves;
        }
        EXPECT_EQ(halfMoves, count - 1);
        EXPECT_NE(position.Side, winner);
        longest = std::max(longest, halfMoves);
    }
    EXPECT_GE(longest, 15);
}

}  // namespace
