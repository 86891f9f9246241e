#include <functional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <pthread.h>

#include <QScopeGuard>

#include "board/GameController.h"
#include "board/GameFixture.h"

namespace {

using enum TBoardMode;
using enum TCellCode;
using enum TGameMode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const TPosition TwoKings = PositionOf({{"c1", WhiteKing}, {"b8", BlackKing}}, TSide::White);
const TPosition WhiteWinsAtOnce = PositionOf({{"c3", WhiteMan}, {"d4", BlackMan}}, TSide::White);

class GameLoop : public TGameFixture {};
class History : public TGameFixture {};
class Input : public TGameFixture {};

TEST_F(GameLoop, TheComputerAnswersWhenItsTimeIsUpAndEachClockRunsOnItsOwnTurn) {
    Start(HumanWhite);
    board->Tick();
    Drag("c3", "b4");
    Idle();
    EXPECT_THAT(TakeLog(), ElementsAre("save 1w c3-b4", "change", "search"));

    for (int tick = 1; tick <= 10; ++tick) {
        EXPECT_FALSE(board->Computer().Engine().StopFlag());
        board->Tick();
    }
    AwaitAnswer();
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("save 1b"), "change"));
    EXPECT_EQ(board->BoardMode(), HumanToMove);
    EXPECT_EQ(TimeOf(board->Clocks().Time(TSide::White)), QTime(0, 0, 0, 100));
    EXPECT_EQ(TimeOf(board->Clocks().Time(TSide::Black)), QTime(0, 0, 1));

    board->StopGame();
    board->Tick();
    EXPECT_EQ(timerEvents, 11);
    Idle();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(GameLoop, AFreshBoardStartsOnTheComputersTurnButPlaysItselfOnlyAfterAClick) {
    board->SetGameMode(ComputerComputer);
    Idle();
    EXPECT_THAT(log, IsEmpty());
    board->Release(0);
    ComputerMoves();
    EXPECT_THAT(TakeLog(), ElementsAre("cut 0", "search", StartsWith("save 1w"), "change", "change"));

    Create();
    board->SetGameMode(HumanBlack);
    board->SetBoardMode(ComputerToMove);
    ComputerMoves();
    EXPECT_THAT(TakeLog(), ElementsAre("cut 0", "search", StartsWith("save 1w"), "change"));
}

TEST_F(GameLoop, MovesWithoutASearchAreBankedExceptTheFirstFromTheBook) {
    board->SetTimeOnMove(15);
    const auto bank = [this] { return board->Computer().TimeControl().TimeBank(); };
    Start(HumanBlack);
    bookAnswer = 2;
    Idle();
    EXPECT_THAT(TakeLog(), ElementsAre("search", "save 1w c3-d4", "change"));
    EXPECT_EQ(bank(), 0);

    bookAnswer = 1;
    Drag("h6", "g5");
    Idle();
    EXPECT_EQ(bank(), 150);

    board->MoveNow();
    EXPECT_EQ(bank(), 0);

    Start(HumanBlack, PositionOf({{"a1", WhiteMan}, {"h8", BlackMan}}, TSide::White));
    bookAnswer = 0;
    Idle();
    AwaitAnswer();
    EXPECT_EQ(bank(), 150);
}

TEST_F(GameLoop, AnAnswerThatNamesNoMoveLetsTheEngineSearch) {
    for (const int answer : {-1, 8}) {
        bookAnswer = answer;
        Start(HumanBlack);
        Idle();
        EXPECT_TRUE(board->Computer().Thinking());
    }
}

TEST_F(GameLoop, TheLastMoveEndsTheGameWithTheLosersModeAndNoBoardChange) {
    Start(HumanWhite, WhiteWinsAtOnce);
    Drag("c3", "e5");
    Idle();
    EXPECT_THAT(TakeLog(), ElementsAre("save 1w c3:e5", "over in mode 1"));
    EXPECT_EQ(board->BoardMode(), Stopped);

    Start(HumanBlack, WhiteWinsAtOnce);
    Idle();
    AwaitAnswer();
    EXPECT_THAT(TakeLog(), ElementsAre("search", "save 1w c3:e5", "over in mode 0"));
    EXPECT_EQ(board->BoardMode(), Stopped);
}

// A game that the board began by itself, as after a take-back, plays on; one that was begun for it does not.
TEST_F(GameLoop, AfterTheEndOfAGameBegunForItTheComputersTurnOrAClickBeginsANewOne) {
    const struct {
        const char* begun;
        std::function<void()> play;
        bool anew;
    } cases[] = {
        {"from a set-up",
         [this] {
             Start(HumanWhite, WhiteWinsAtOnce);
             Drag("c3", "e5");
         },
         true},
        {"by loading",
         [this] {
             board->Load(ResolveGame("1. c3:e5", WhiteWinsAtOnce));
             board->SetGameMode(HumanWhite);
             board->MoveNext();
         },
         true},
        {"from a set-up without a move",
         [this] {
             Start(HumanWhite, PositionOf({{"c3", WhiteMan}}, TSide::Black));
         },
         true},
        {"again after a take-back",
         [this] {
             Start(HumanWhite, WhiteWinsAtOnce);
             Drag("c3", "e5");
             board->MovePrev();
             Idle();
             Drag("c3", "e5");
         },
         false},
    };
    for (const auto& [begun, play, anew] : cases) {
        for (const bool computerBegins : {true, false}) {
            SCOPED_TRACE(std::string(begun) + (computerBegins ? ", the computer's turn" : ", a click"));
            Create();
            play();
            Idle();
            const TPosition end = board->Position();
            log.clear();
            if (computerBegins) {
                board->SetGameMode(HumanBlack);
                board->SetBoardMode(ComputerToMove);
            } else {
                board->SetGameMode(HumanWhite);
                board->SetBoardMode(HumanToMove);
                board->Release(0);
            }
            Idle();
            if (!anew) {
                EXPECT_THAT(log, IsEmpty());
                EXPECT_EQ(board->Position(), end);
                continue;
            }
            EXPECT_EQ(board->Game().StartPosition(), std::nullopt);
            if (computerBegins) {
                ComputerMoves();
                EXPECT_THAT(TakeLog(), ElementsAre("cut 0", "search", StartsWith("save 1w"), "change"));
            } else {
                EXPECT_THAT(TakeLog(), ElementsAre("cut 0"));
                EXPECT_EQ(board->Position(), Initial);
                Drag("c3", "d4");
                Idle();
                EXPECT_THAT(TakeLog(), ElementsAre("save 1w c3-d4", "change", "search"));
            }
        }
    }
}

TEST_F(GameLoop, NoThinkStartsWithoutALegalMove) {
    Start(HumanWhite, PositionOf({{"c3", WhiteMan}}, TSide::Black));
    Idle();
    EXPECT_THAT(log, IsEmpty());

    board->Load(ResolveGame("1. c3:e5", WhiteWinsAtOnce));
    board->SetGameMode(HumanWhite);
    log.clear();
    board->MoveNext();
    Idle();
    EXPECT_THAT(TakeLog(), ElementsAre("redo 1w c3:e5", "change", "over in mode 1"));

    board->Load(ResolveGame("1. c3:e5", WhiteWinsAtOnce));
    board->MoveNext();
    log.clear();
    board->SetBoardMode(TBoardMode::Setup);
    EXPECT_THAT(TakeLog(), ElementsAre("cut 0", "over in mode 3"));
}

TEST_F(GameLoop, AnAnswerForAPositionThatIsGoneIsDropped) {
    const std::function<void()> commands[] = {
        [this] { board->MovePrev(); },
        [this] { board->MoveRepeat(); },
        [this] { board->Play(true); },
        [this] { board->StopGame(); },
        [this] { board->SetGameMode(HumanHuman); },
        [this] { board->SetBoardMode(HumanToMove); },
        [this] { board->SetBoardMode(TBoardMode::Setup); },
        [this] {
            board->Load({Initial, {}, {}});
        },
    };
    for (const auto& command : commands) {
        Start(HumanWhite);
        Drag("c3", "d4");
        Idle();
        board->MoveNow();  // The answer is on its way.
        command();
        EXPECT_FALSE(board->Computer().Thinking());
        log.clear();
        board->CollectAnswer();
        EXPECT_THAT(log, IsEmpty());
    }
}

TEST_F(GameLoop, PondersOnlyOnTheHumansTurnWithATableAndAfterASearchedMove) {
    const auto ponders = [this] {
        Idle();
        return board->Computer().Engine().Pondering();
    };
    Start(HumanWhite);
    EXPECT_FALSE(ponders());
    board->SetHashSize(0x10000);
    EXPECT_TRUE(ponders());
    Drag("c3", "b4");
    EXPECT_FALSE(ponders());
    ComputerMoves();
    EXPECT_TRUE(ponders());

    board->MovePrev();
    EXPECT_FALSE(board->Computer().Engine().Pondering());
    bookAnswer = 1;
    EXPECT_FALSE(ponders());
    EXPECT_EQ(board->BoardMode(), HumanToMove);

    board->Play(true);
    EXPECT_TRUE(ponders());
    board->SetGameMode(HumanHuman);
    EXPECT_FALSE(ponders());
}

TEST_F(GameLoop, AThreadThatCannotStartIsReportedOnce) {
    pthread_attr_t usual, impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    pthread_attr_setstacksize(&impossible, std::size_t{1} << 60);
    pthread_setattr_default_np(&impossible);
    const auto restore = qScopeGuard([&] { pthread_setattr_default_np(&usual); });

    board->SetHashSize(1);
    Start(HumanWhite);
    Idle();
    Drag("c3", "d4");
    Idle();
    EXPECT_THAT(log, ElementsAre("failure", "save 1w c3-d4", "change", "search", "failure"));
    EXPECT_EQ(board->BoardMode(), Stopped);
}

TEST_F(GameLoop, TheTurnPassesAfterTheAnimationWhichACommandCutsShort) {
    drawDelay = 100;
    Start(HumanWhite);
    Drag("c3", "d4");
    std::vector<int> waits;
    while (board->BoardMode() == HumanToMove) {
        EXPECT_THAT(log, ElementsAre("save 1w c3-d4"));
        board->Tick();
        waits.push_back(wait.value());
        Wake();
    }
    EXPECT_THAT(waits, ElementsAre(100, 200, 200));
    EXPECT_EQ(board->Clocks().Time(TSide::Black), 0);

    Start(HumanWhite);
    Drag("c3", "d4");
    EXPECT_EQ(board->ShownCells(), Initial.Cells);
    board->MovePrev();
    Idle();
    EXPECT_THAT(log, ElementsAre("save 1w c3-d4", "change", "undo 1w c3-d4", "change"));
    EXPECT_EQ(board->BoardMode(), HumanToMove);
}

TEST_F(GameLoop, HandlersMayThrowAndGiveCommands) {
    Start(HumanHuman, WhiteWinsAtOnce);
    onEvent = [this](const std::string& event) {
        if (event.starts_with("save")) {
            throw std::runtime_error("no database");
        }
        if (event.starts_with("over")) {
            board->Play(true);
        }
    };
    Drag("c3", "e5");
    EXPECT_THAT(log, ElementsAre("save 1w c3:e5", "failure", "over in mode 0", "cut 0"));
    EXPECT_EQ(board->Position(), Initial);
    EXPECT_EQ(board->BoardMode(), HumanToMove);
}

TEST_F(History, AnUndoIsReportedOnceItsPiecesAreBack) {
    drawDelay = 100;
    Start(HumanHuman);
    Drag("c3", "d4");
    Idle();
    log.clear();

    board->MovePrev();
    EXPECT_TRUE(wait);
    EXPECT_THAT(log, IsEmpty());
    onEvent = [this](const std::string& event) {
        if (event.starts_with("undo")) {
            EXPECT_EQ(board->ShownCells(), Initial.Cells);
            EXPECT_FALSE(wait);
        }
    };
    Idle();
    EXPECT_THAT(log, ElementsAre("undo 1w c3-d4", "change"));

    // A command during the animation ends it first, so the owner hears of the undo before the redo.
    onEvent = {};
    board->MoveNext();
    Idle();
    log.clear();
    board->MovePrev();
    board->MoveNext();
    Idle();
    EXPECT_THAT(log, ElementsAre("undo 1w c3-d4", "change", "redo 1w c3-d4", "change"));
}

TEST_F(History, ASecondUndoWithinThePauseTakesBackTheFullMove) {
    board->SetUndoDelay(500);
    Start(HumanWhite);
    Drag("c3", "b4");
    ComputerMoves();
    log.clear();

    board->MovePrev();
    EXPECT_EQ(wait, 500);
    board->StopGame();  // Has no effect during the pause.
    Idle();
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("undo 1b"), "change", "search"));
    ComputerMoves();
    log.clear();

    board->MovePrev();
    board->MovePrev();
    Idle();
    EXPECT_THAT(log, ElementsAre(StartsWith("undo 1b"), "change", "undo 1w c3-b4", "change"));
    EXPECT_EQ(board->Position(), Initial);
    EXPECT_EQ(board->BoardMode(), HumanToMove);
}

TEST_F(History, WithNoMoveMadeUndoRedoAndRepeatDoNothing) {
    for (const TSide side : {TSide::White, TSide::Black}) {
        Start(HumanHuman, {TwoKings.Cells, side});
        board->MovePrev();
        board->MoveNext();
        board->MoveRepeat();
        EXPECT_THAT(log, IsEmpty());
        EXPECT_EQ(board->Position(), (TPosition{TwoKings.Cells, side}));
    }
}

TEST_F(History, GrowsWithTheGameAndGoesBackThroughRepeatedPositions) {
    Start(HumanHuman, TwoKings);
    for (int i = 0; i < 100; ++i) {
        Drag("c1", "d2");
        Drag("b8", "a7");
        Drag("d2", "c1");
        Drag("a7", "b8");
    }
    EXPECT_EQ(board->Game().MoveNumber(), 201);
    for (int made = 400; made > 0; --made) {
        ASSERT_EQ(board->Game().MadeCount(), made);
        board->MovePrev();
    }
    EXPECT_EQ(board->Position(), TwoKings);
}

TEST_F(History, OnlyADifferentMoveDropsTheContinuation) {
    board->Load(ResolveGame("1. e5:h2 b6-a5", PositionOf(TwinCaptures)));
    choice = 1;
    Drag("e5", "h2");
    EXPECT_EQ(board->Game().History().size(), 2U);

    board->MovePrev();
    log.clear();
    choice = 0;
    Drag("e5", "h2");
    board->MoveNext();
    EXPECT_THAT(log, ElementsAre("choose 2", "cut 0", "save 1w e5:h2", "over in mode 0"));
    EXPECT_EQ(board->Game().History().size(), 1U);
}

TEST_F(History, ASetUpGameStartsEmptyAndKeepsItsStartWhenResumed) {
    Start(HumanHuman);
    Drag("c3", "d4");
    board->MovePrev();
    board->SetBoardMode(TBoardMode::Setup);
    const TPosition start{TwoKings.Cells, TSide::Black};
    board->EditPosition([&](TPosition& position) { position = start; });
    board->SetGameMode(ComputerComputer);
    EXPECT_EQ(board->BoardMode(), TBoardMode::Setup);
    log.clear();
    board->Play(false);
    board->MoveNext();
    EXPECT_THAT(TakeLog(), ElementsAre("cut 0", "save 1w  ... "));

    ComputerMoves();
    ComputerMoves();
    board->StopGame();
    board->MovePrev();
    Idle();
    board->SetBoardMode(ComputerToMove);
    ComputerMoves();
    EXPECT_EQ(board->Game().StartPosition(), start);
    EXPECT_EQ(board->Game().MadeCount(), 3);
}

TEST_F(History, AFinishedGameCanBeTakenBackAndPlayedOn) {
    for (const TGameMode mode : {HumanHuman, HumanWhite}) {
        Start(mode, WhiteWinsAtOnce);
        Drag("c3", "e5");
        board->MovePrev();
        Idle();
        log.clear();
        Drag("c3", "e5");
        EXPECT_THAT(log, ElementsAre("save 1w c3:e5", StartsWith("over")));
    }
}

TEST_F(History, LoadingReportsEveryMoveTakesItBackAndLeavesTheGameToTwoHumans) {
    drawDelay = 100;
    Start(ComputerComputer);
    board->Load(ResolveGame(" 1.  ...  b6-a5   2. c3-d4   ", Initial));
    Idle();
    EXPECT_THAT(TakeLog(), ElementsAre("cut 0", "save 1w  ... ", "save 1b b6-a5", "change", "save 2w c3-d4", "change",
                                       "undo 2w c3-d4", "change", "undo 1b b6-a5", "change"));
    EXPECT_EQ(board->GameMode(), HumanHuman);

    board->MoveNext();
    board->MoveRepeat();
    Idle();
    EXPECT_THAT(log, ElementsAre("redo 1b b6-a5", "change", "change"));
    EXPECT_EQ(board->ShownCells(), board->Position().Cells);
}

TEST_F(Input, TheFirstClickStartsAGameAndMakesAPiecesOnlyMove) {
    Drag("a3", "a3");
    EXPECT_THAT(log, ElementsAre("cut 0", "save 1w a3-b4", "change"));
    Drag("c3", "d4");  // It is the computer's turn.
    Drag("b6", "a5");
    EXPECT_EQ(board->Game().MadeCount(), 1);
}

TEST_F(Input, APieceStaysTakenUntilAnotherSquareIsClicked) {
    Start(HumanHuman);
    board->Hover(ParseCellName("b2"));
    EXPECT_EQ(board->CursorState(), TCursorState::Idle);
    board->Hover(ParseCellName("c3"));
    EXPECT_EQ(board->CursorState(), TCursorState::OverPiece);

    Drag("c3", "c3");
    Drag("c3", "c3");
    EXPECT_EQ(board->CursorState(), TCursorState::PieceTaken);
    Drag("e5", "e5");
    EXPECT_EQ(board->CursorState(), TCursorState::OverPiece);
    Drag("d4", "d4");
    EXPECT_THAT(log, IsEmpty());

    Drag("c3", "c3");
    Drag("e3", "d4");  // Only the release counts now.
    EXPECT_THAT(log, ElementsAre("save 1w c3-d4", "change"));
}

TEST_F(Input, ASecondClickOnAKingChoosesACaptureThatReturnsToItsSquare) {
    Start(HumanHuman,
          PositionOf({{"e1", WhiteKing}, {"d2", BlackMan}, {"d4", BlackMan}, {"f4", BlackMan}, {"f2", BlackMan}},
                     TSide::White));
    Drag("e1", "e1");
    EXPECT_THAT(log, IsEmpty());
    Drag("e1", "e1");
    EXPECT_THAT(TakeLog(), ElementsAre("choose 2"));
    EXPECT_EQ(board->CursorState(), TCursorState::Idle);  // The choice was cancelled.

    choice = 0;
    Drag("e1", "e1");
    Drag("e1", "e1");
    EXPECT_EQ(board->Position(), PositionOf({{"e1", WhiteKing}}, TSide::Black));
}

TEST_F(Input, SetUpClicksCycleASquareAndRepeatTheLastPiece) {
    board->SetBoardMode(TBoardMode::Setup);
    const auto click = [this](const char* square) {
        Drag(square, square);
        return board->Position().Cells[ParseCellName(square)];
    };
    for (const TCellCode expected : {WhiteMan, WhiteKing, BlackMan, BlackKing, Empty, WhiteMan, WhiteKing}) {
        EXPECT_EQ(click("d4"), expected);
    }
    EXPECT_EQ(click("e5"), WhiteKing);
    EXPECT_EQ(click("d5"), OffBoard);
}

}  // namespace
