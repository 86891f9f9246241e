// Works the whole program at random: the board, the actions, the child windows and every dialog, with restarts. The
// seed fixes the commands, but not the moments at which the computer answers.
#include <iostream>

#include <QRegularExpression>
#include <QTest>

#include "app/MainFormFixture.h"
#include "app/RandomUser.h"
#include "app/Soundness.h"
#include "database/store/GameFile.h"
#include "engine/GameText.h"
#include "engine/MoveGen.h"
#include "support/DataFiles.h"
#include "support/MessageBoxes.h"

namespace {

constexpr int Commands = 1000;

constexpr TActionId DialogActions[] = {actGameSave,      actGameSave,   actGameSave,   actGameOpen,
                                       actGameSaveDebut, actDBGameList, actDBGameList, actDBSearchPosition,
                                       actDBChangeScore, actDBEdit};

// Anything else is a failure of the program, not a mistake of the user.
const QRegularExpression ExpectedMessage(
    "выиграл|Не указан дебют|целое число|в справочнике нет названия|не заполнено|нельзя записать в файл|nowhere|"
    "Файл не найден|Удалить запись|Delete record|is not a valid date|не подходит для поля|нельзя удалить: она указана|"
    "уже есть в справочнике");

struct TRun {
    int Seed;
    bool WithDatabase;
};

void PrintTo(const TRun& run, std::ostream* out) {
    *out << run.Seed << (run.WithDatabase ? "WithDatabase" : "WithoutDatabase");
}

class RandomActions : public TMainFormFixture, public testing::WithParamInterface<TRun> {
protected:
    void SetUp() override {
        if (GetParam().WithDatabase)
            CopyDataFiles(directory.path(), {"morvandel.mdb", "COUNT02.mdb", "COUNT03.mdb"});
        user.BeforeCommand = [this] {
            SCOPED_TRACE(user.Commands());
            CheckGame(*form);
            CheckMessages();
            boxes.SetAnswer(random.OneOf(std::array{QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Cancel}));
            // The computer plays on under a dialog too.
            if (random.OneIn(10))
                form->Board.MoveNow();
        };
        user.OnWindowFree = [this] {
            CheckNothingIsPending(*form);
            AnyCommand();
        };
    }

    void Drag(int from, int to) {
        QTest::mousePress(&form->Board, Qt::LeftButton, {}, Middle(from));
        QTest::mouseRelease(&form->Board, Qt::LeftButton, {}, Middle(to));
    }

    void AnyMove() {
        const TMoveList moves = GenLegalMoves(form->Board.Cells(), form->Board.SideToMove());
        if (!moves.empty()) {
            const TMoveRecord move = random.OneOf(moves);
            Drag(move.From(), move.To());
        }
    }

    // From the book, before two captures that share a text, and on the way into the endgame tables.
    void LoadAnyGame() {
        const std::pair<const char*, const char*> games[] = {{" 1. c3-d4 f6-e5   2. d4:f6 g7:e5   3. a3-b4 ", ""},
                                                             {"", "000000003000002033000003000000001"},
                                                             {"", "400000000000000001000000000020002"}};
        const auto [text, start] = random.OneOf(games);
        form->Board.LoadGame(text, start);
        form->Actions[actMoveNext].trigger();
        // Only a move from the book enables this.
        form->Actions[actDBChangeScore].trigger();
    }

    void AnyCommand() {
        TpvxBoard& board = form->Board;
        if (const int pick = random.Below(100); pick < 32) {
            AnyMove();
        } else if (pick < 52) {
            random.OneOf(form->Actions.All())->trigger();
        } else if (pick < 59) {
            form->Actions[random.OneOf(DialogActions)].trigger();
        } else if (pick < 75) {
            form->Actions[random.OneIn(2) ? actMovePrev : actMoveNext].trigger();
        } else if (pick < 90) {
            user.Poke(*form);
        } else if (pick < 93) {
            const int from = random.OneOf(PlayableCells);
            Drag(from, random.OneOf(PlayableCells));
        } else if (pick < 95) {
            board.SetDrawDelay(random.Below(2));
            board.SetUndoDelay(random.Below(2));
        } else if (board.BoardMode() == TBoardMode::Setup) {
            Execute({actBoardSetBoard});
        } else {
            LoadAnyGame();
        }
    }

    void CheckMessages() {
        for (const QString& text : boxes.Take())
            EXPECT_TRUE(text.contains(ExpectedMessage)) << text.toStdString();
    }

    void CheckFiles() {
        if (GetParam().WithDatabase)
            CheckDatabase(directory.filePath("morvandel.mdb"));
        for (const QFileInfo& file : QDir(directory.path()).entryInfoList({"*.pvx"})) {
            for (int number = LastEventNumber(file.filePath()); number > 0; --number) {
                const TGameText game = ReadGameText(file.filesystemFilePath(), number).value();
                ASSERT_FALSE(ResolveGame(game.MoveText, ParsePosition(game.Position).value()).Stop)
                    << game.Position << game.MoveText;
            }
        }
    }

    TRandom random{GetParam().Seed};
    TRandomUser user{random, directory.path()};
    TMessageBoxes boxes;
};

TEST_P(RandomActions, LeaveTheGameAndTheFilesSound) {
    while (user.Commands() < Scaled(Commands) && !HasFatalFailure()) {
        Start();
        form->Board.SetUndoDelay(0);
        user.Work(*form, Scaled(Commands));
        CheckMessages();
        CheckFiles();
    }
    std::cout << "Commands: " << testing::PrintToString(user.CommandsByWindow()) << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomActions, testing::Values(TRun{1, true}, TRun{2, true}, TRun{3, false}),
                         testing::PrintToStringParamName());

}  // namespace
