#include <gtest/gtest.h>

#include <QFile>

#include "desktop/Program.h"
#include "platform/core/CodePage.h"
#include "platform/core/Files.h"
#include "platform/sql/SqlConnection.h"

namespace {

class KeepingGames : public testing::Test {
protected:
    KeepingGames() {
        // A letter that the keyboard lacks is typed by remapping a key for an instant, which a busy program misses.
        desktop.Run("setxkbmap", {"-layout", "us,ru"});
        ReplaceFile(program.File("morvandel.ini"), "[TMainForm]\r\nBoard_DrawDelay=0\r\nBoard_UndoDelay=0\r\n");
        program.Start();
        desktop.Keys({"F5"});
    }

    // A first click puts down the piece that was set last; each further one turns it into the next kind.
    void SetUpPieces(const QList<std::pair<const char*, int>>& clicks, TActionId sideToMove) {
        program.Choose(actBoardSetBoard);
        program.Choose(actBoardEmptyBoard);
        program.AwaitSquares("0{32}");
        for (const auto& [square, count] : clicks) {
            for (int click = 0; click < count; ++click)
                desktop.Click(program.Board().Middle(square));
        }
        program.Choose(sideToMove);
        program.Choose(actBoardSetBoard);
    }

    // Like a player, it waits to see each move on the board before the next: a piece picked up while the board still
    // turns to the other side stays where it is.
    void Play(const QString& moves) {
        const TBoardOnScreen board = program.Board();
        QString squares = program.AwaitSquares("[0-4]{32}");
        for (const QString& move : moves.split(' ')) {
            desktop.Drag(board.Middle(move.first(2)), board.Middle(move.last(2)));
            squares = program.AwaitSquares("(?!" + squares + ")[0-4]{32}");
            ++halfMoves_;
        }
    }

    void Enter(const QString& text) {
        desktop.Type(text);
        desktop.Keys({"Return"});
    }

    void SaveEverywhereAndRestart() {
        desktop.Keys({"ctrl+s"});
        program.AwaitDialog("Сохранить игру");
        // Past the date, the result and the store, which is checked already.
        Enter("Кубок\tТверь\t\t3\tЁлкин\tЩукин\t\t\t \t ");
        program.AwaitDialog("Сохранить как");
        Enter("партии");
        ASSERT_EQ(program.Exit(), 0);
        program.Start();
    }

    void LoadFromFile() {
        desktop.Keys({"ctrl+o"});
        program.AwaitDialog("Открыть");
        Enter("партии.pvx");
        program.AwaitDialog("Загрузить игру");
        desktop.Keys({"Return"});
        program.AwaitMainWindow();
    }

    void LoadByPosition() {
        program.Choose(actDBSearchPosition);
        program.AwaitDialog("Поиск позиции");
        desktop.Keys({"Return"});
        const TWindow list = program.AwaitDialog("Список партий");
        // On OK: in the list, Enter edits a cell.
        desktop.Click(list.Rect.bottomRight() - QPoint(140, 24));
        program.AwaitMainWindow();
    }

    void StepThrough(const QString& start, const QString& end) {
        program.AwaitSquares(start);
        desktop.Keys(QStringList(halfMoves_, "Insert"));
        program.AwaitSquares(end);
    }

    // The game is found by the position before its last half-move.
    void CheckBothWaysBack(const QString& start, const QString& end) {
        program.AwaitSquares(end);
        SaveEverywhereAndRestart();
        LoadFromFile();
        StepThrough(start, end);
        desktop.Keys({"Delete"});
        program.AwaitSquares("(?!" + end + ").*");
        LoadByPosition();
        StepThrough(start, end);
        EXPECT_EQ(program.Exit(), 0);
    }

    QString Select(const QString& sql) const {
        TSqlConnection database;
        database.Open(program.File("morvandel.mdb"), TSqlAccess::ReadOnly);
        return database.SelectValue(sql).toString();
    }

    QString GameFile() const { return FromCp1251(ReadFile(program.File("партии.pvx"))); }

    TDesktop desktop;
    TProgram program{desktop};

private:
    int halfMoves_ = 0;
};

TEST_F(KeepingGames, AGameWithRussianNamesComesBackFromTheStoreAndFromItsFile) {
    Play("g3-h4 h6-g5 a3-b4 g5-f4 e3:g5");
    CheckBothWaysBack(InitialSquares, "3{11}00001100101001{8}");
    EXPECT_EQ(Select("SELECT WHITE_PLAYER || BLACK_PLAYER || TOURNAMENT || PLACE || TOUR FROM GAME"),
              "ЁлкинЩукинКубокТверь3");
    EXPECT_EQ(Select("SELECT MOVE FROM BOARD ORDER BY ID DESC"), "e3:g5");
    EXPECT_TRUE(GameFile().contains("[White: Ёлкин]\r\n[Black: Щукин]\r\n[Result: 0 : 0]"));
}

TEST_F(KeepingGames, SoDoesASetUpGameThatBlackBegins) {
    SetUpPieces({{"a1", 1}, {"h8", 3}}, actMoveBlackMove);
    Play("h8-g7 a1-b2 g7-h6");
    CheckBothWaysBack("00030{24}1000", "0{11}30{12}10{7}");
    EXPECT_TRUE(GameFile().contains(" 1.  ...  h8-g7   2. a1-b2 g7-h6"));
}

TEST_F(KeepingGames, SoDoesAGameOfMoreThanAHundredMoves) {
    SetUpPieces({{"c1", 2}, {"b8", 3}}, actMoveWhiteMove);
    Play(QString("c1-a3 b8-a7 a3-c1 a7-b8 ").repeated(51) + "c1-h6");
    CheckBothWaysBack("40{28}200", "40{10}20{20}");
    EXPECT_EQ(Select("SELECT count(*) FROM GAME_MOVES"), "103");
}

TEST_F(KeepingGames, TheDateIsSteppedInItsCalendarWhateverModifiersAreHeld) {
    Play("g3-h4");
    desktop.Keys({"ctrl+s"});
    program.AwaitDialog("Сохранить игру");
    const QDate today = QDate::currentDate();
    desktop.Type("Кубок\tТверь\t");
    // Three days back, one forward and one back again, each with a modifier held, in the drop-down calendar.
    desktop.Keys({"alt+Down", "shift+Left", "ctrl+Left", "shift+ctrl+Left", "ctrl+KP_Add", "shift+KP_Subtract"});
    desktop.Keys({"Return"});
    Enter("\t3\tЁлкин\tЩукин\t\t\t \t ");
    program.AwaitDialog("Сохранить как");
    Enter("партии");
    WaitUntil("the game is in its file", [&] { return QFile::exists(program.File("партии.pvx")); });
    EXPECT_TRUE(GameFile().contains("[Date: " + today.addDays(-3).toString("dd.MM.yyyy") + "]"))
        << GameFile().toStdString();
    EXPECT_EQ(program.Exit(), 0);
}

}  // namespace
