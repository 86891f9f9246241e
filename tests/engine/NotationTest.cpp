#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/EndgameKey.h"
#include "engine/Notation.h"
#include "engine/Positions.h"
#include "engine/Squares.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Squares, NamesCellsAndPixelsAgreeInBothViews) {
    EXPECT_EQ(CellName(6) + CellName(14) + CellName(40), "b8g1");
    EXPECT_EQ(CellToColRow(37, false), (TColRow{1, 8}));
    EXPECT_EQ(CellToColRow(37, true), (TColRow{8, 1}));
    int ordinal = 0;
    for (const int cell : PlayableCells) {
        EXPECT_EQ(CellToOrdinal(cell), ++ordinal);
        EXPECT_EQ(ParseCellName(CellName(cell)), cell);
        for (const bool invert : {false, true}) {
            const auto [col, row] = CellToColRow(cell, invert);
            EXPECT_EQ(PointToCell(30 * col - 30, 30 * row - 1, 30, invert), cell);
        }
    }
}

TEST(Squares, WhatIsNoDarkSquareGivesNoCell) {
    EXPECT_EQ(ParseCellName("C3"), 29);
    for (const char* text : {"B1", "c3 ", "", "i1", "a9", "b0"}) {
        EXPECT_EQ(ParseCellName(text), 0) << text;
    }
    for (const auto& [x, y] : {std::pair{5, 5}, {-5, 35}, {35, -5}, {245, 35}, {35, 245}}) {
        EXPECT_EQ(PointToCell(x, y, 30, false), 0) << x << ',' << y;
    }
}

TEST(PositionString, OnlyWellFormedTextBecomesAPosition) {
    const std::string squares = "33333333333300000000111111111111";
    EXPECT_EQ(ParsePosition(squares + '2'), (TPosition{GetInitialBoard(), TSide::Black}));
    for (const std::string& text : {squares, squares + '0', squares + '3', squares + "11", '5' + squares}) {
        EXPECT_FALSE(ParsePosition(text)) << text;
    }

    TBoardCells board = GetEmptyBoard();
    PosStrToBoard(squares.substr(1), board);
    EXPECT_EQ(board, GetEmptyBoard());
    PosStrToBoard('x' + squares, board);
    EXPECT_EQ(board[FirstCell], TCellCode::Unrecognised);
    EXPECT_EQ(BoardToPosStr(board).size(), 31u);
}

TEST(Notation, WritesAMoveAsTextPathAndAnimationStops) {
    const struct {
        const char* setup;
        const char* text;
        const char* pathText;
        const char* stops;
    } cases[] = {
        {"W: C3  B:", "c3-d4", "c3-d4", "c3d4"},
        {"W: C3  B: D4", "c3:e5", "c3:e5", "c3e5d4"},
        {"W: C3  B: D4, D6", "c3:c7", "c3:e5:c7", "c3e5c7"},
        {"W: KB8  B: E5, F2", "b8:e1", "b8:g3:e1", "b8g3e1"},
    };
    for (const auto& c : cases) {
        const TMoveRecord move = TextToMove(c.text, BoardOf(c.setup), TSide::White).value();
        EXPECT_EQ(MovePathText(move), c.pathText);
        std::string stops;
        for (const int cell : MoveToPath(move)) {
            stops += CellName(cell);
        }
        EXPECT_EQ(stops, c.stops);
    }
    EXPECT_EQ(MoveToText({}), " ... ");
}

TEST(Notation, ATextNamesTheFirstLegalMoveThatHasIt) {
    const TBoardCells board = BoardOf("W: A5  B: B4, D4, B6, D6");
    EXPECT_EQ(MovePathText(TextToMove("a5:a5", board, TSide::White).value()), "a5:c7:e5:c3:a5");
    for (const char* text : {"A5:A5", "a5-a5", "a5:c7", " ... "}) {
        EXPECT_FALSE(TextToMove(text, board, TSide::White)) << text;
    }
}

TEST(Notation, MatchesClicksAgainstTheLegalMoves) {
    const auto match = [](const TBoardCells& board, const char* from, const char* to, bool targetChosen) {
        return PathTexts(MatchHumanMove(board, ParseCellName(from), ParseCellName(to), targetChosen, TSide::White));
    };
    const TBoardCells start = GetInitialBoard();
    EXPECT_THAT(match(start, "a3", "a3", false), ElementsAre("a3-b4"));
    EXPECT_THAT(match(start, "c3", "c3", false), IsEmpty());
    EXPECT_THAT(match(start, "c3", "b4", false), ElementsAre("c3-b4"));
    EXPECT_THAT(match(start, "a3", "d4", false), IsEmpty());

    const TBoardCells round = BoardOf("W: A5, G1  B: B4, D4, B6, D6");
    EXPECT_THAT(match(round, "a5", "a5", false), IsEmpty());
    EXPECT_THAT(match(round, "a5", "a5", true), ElementsAre("a5:c7:e5:c3:a5", "a5:c3:e5:c7:a5"));
    EXPECT_TRUE(CanPieceMove(round, ParseCellName("a5"), TSide::White));
    EXPECT_FALSE(CanPieceMove(round, ParseCellName("g1"), TSide::White));
}

TEST(SetupText, IsWrittenAsItIsRead) {
    for (const char* text : {"W: G1, KC1, B2  B: B8, KD8, A7", "W: KA1  B:", "W: B: H8", "W: B:"}) {
        EXPECT_EQ(BoardToSetupText(BoardOf(text)), text);
    }
    EXPECT_EQ(BoardOf("[W: C3  B: KD8]")[7], TCellCode::BlackKing);
    EXPECT_EQ(BoardOf("w: a1  b: h8"), GetEmptyBoard());
    EXPECT_EQ(BoardOf("W: A1"), BoardOf("B: A1"));
}

TEST(EndgameKey, ListsThePiecesInCellOrder) {
    EXPECT_THAT(TwoPieceKey(BoardOf("W: KA1  B: H2")), ElementsAre(108, 69));
    EXPECT_THAT(ThreePieceKey(BoardOf("W: G1  B: KB8")), ElementsAre(121, 32, 0));
    EXPECT_THAT(TwoPieceKey(GetInitialBoard()), ElementsAre(81, 82));
}
