#include <QLabel>
#include <QSignalSpy>

#include "app/MainFormFixture.h"
#include "platform/core/Files.h"
#include "platform/sql/SqlConnection.h"
#include "support/DataFiles.h"
#include "support/MessageBoxes.h"

namespace {

using testing::ElementsAre;

class BookPlay : public TMainFormFixture {
protected:
    void StartWithDatabase() {
        CopyDataFiles(directory.path());
        Start();
    }

    int HighestStamp() { return form->dmBoard->dbMorvandel.SelectValue("SELECT max(COUNT) FROM BOARD").toInt(); }
};

TEST_F(BookPlay, TheDatabaseCommandsNeedADatabaseThatOpens) {
    const auto enabled = [&] {
        return std::ranges::count_if(std::array{actSettingDB, actGameSaveDebut, actGameSaveParty, actDBSearchPosition,
                                                actDBChangeScore, actDBGameList, actDBEdit},
                                     [&](TActionId action) { return Enabled(action); });
    };
    StartWithDatabase();
    // Changing a mark waits for a book move in the journal.
    EXPECT_EQ(enabled(), 6);
    EXPECT_FALSE(Enabled(actDBChangeScore));
    Execute({actMoveHumanHuman, actGameNew});
    Play("c3-d4");
    ExecuteDialog(
        actDBChangeScore, [] {}, mrCancel);
    form.reset();

    const QString file = directory.filePath("morvandel.mdb");
    const QByteArray good = ReadFile(file);
    {
        TSqlConnection database;
        database.Open(file);
        database.Execute("DROP TABLE SOURCE_LIST");
    }
    const QByteArray withoutATable = ReadFile(file);
    TMessageBoxes boxes;
    for (const QByteArray& damaged :
         {QByteArray("This is not a database."), good.first(good.size() / 2), withoutATable}) {
        ReplaceFile(file, damaged);
        Start();
        EXPECT_EQ(enabled(), 0);
        const QStringList shown = boxes.Take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith("Не удалось открыть базу данных " + QDir::toNativeSeparators(file)))
            << shown[0].toStdString();
        Execute({actMoveHumanHuman, actGameNew});
        Play("c3-d4");
        Execute({actMovePrev});
        EXPECT_THAT(Journal(), ElementsAre("1. (c3-d4)"));
        form.reset();
        EXPECT_EQ(ReadFile(file), damaged);
    }

    // An endgame table that does not open takes the database with it, and is the file named.
    ReplaceFile(file, good);
    const QString endgames = directory.filePath("COUNT02.mdb");
    ReplaceFile(endgames, "This is not a database.");
    Start();
    EXPECT_EQ(enabled(), 0);
    const QStringList shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Не удалось открыть базу данных " + QDir::toNativeSeparators(endgames) + "."))
        << shown[0].toStdString();
}

TEST_F(BookPlay, MarksBookMovesAndNamesTheirOpening) {
    StartWithDatabase();
    form->dmBoard->dbMorvandel.Execute("UPDATE BOARD SET SCORE_ID = 3 WHERE MOVE = 'd6-e5'");
    Execute({actWindowMove, actMoveHumanHuman, actGameNew});
    const TMoveForm& moves = *form->Windows.MoveForm;
    const QSignalSpy openings(&form->BookPlay, &TBookPlay::OnOpening);

    Play("c3-d4");
    EXPECT_EQ(moves.lbDebutName->text(), "...");
    EXPECT_TRUE(moves.InfoImage->isHidden());
    Play("d6-e5 a3-b4");
    EXPECT_THAT(Journal(), ElementsAre("1. c3-d4!1 d6-e5!3", "2. a3-b4"));
    EXPECT_EQ(moves.lbDebutName->text(), "Перекресток");
    EXPECT_FALSE(moves.InfoImage->isHidden());
    EXPECT_EQ(openings.last()[1], "Перекресток");
    EXPECT_FALSE(Enabled(actDBChangeScore));

    Execute({actMovePrev, actMovePrev});
    EXPECT_FALSE(Enabled(actDBChangeScore) || form->dmBoard->GoToMarkedMove());
    EXPECT_NE(form->Board.GetFinalPositionText(), form->Board.GetPositionText());
    Execute({actMoveNext});
    EXPECT_TRUE(Enabled(actDBChangeScore) && form->dmBoard->GoToMarkedMove());
    EXPECT_EQ(form->dmBoard->tblBoard.FieldByName("MOVE")->AsString(), "d6-e5");

    Execute({actGameNew});
    EXPECT_FALSE(Enabled(actDBChangeScore) || form->dmBoard->GoToMarkedMove());
    EXPECT_THAT(openings.last(), ElementsAre(0, ""));
}

TEST_F(BookPlay, TheComputerTakesTurnsAmongBookMovesWhileItMayUseTheDatabase) {
    StartWithDatabase();
    const auto reply = [&] {
        Execute({actGameNew});
        Play("c3-d4");
        AwaitHalfMoves(2);
        return form->Board.History()[1].Text;
    };
    EXPECT_EQ(reply(), "h6-g5");
    EXPECT_EQ(reply(), "f6-g5");
    EXPECT_EQ(HighestStamp(), 1);

    Execute({actMovePrev});
    reply();
    EXPECT_EQ(HighestStamp(), 2);

    Execute({actMovePrev, actSettingDB});
    reply();
    EXPECT_EQ(HighestStamp(), 2);
}

TEST_F(BookPlay, AReadOnlyDatabaseIsPlayedFromAndReportedOnce) {
    StartWithDatabase();
    form->dmBoard->dbMorvandel.ExecuteScript("PRAGMA query_only = ON");
    TMessageBoxes boxes;
    QStringList shown;
    for (int game = 0; game < 3; ++game) {
        Execute({actGameNew});
        Play("c3-d4");
        AwaitHalfMoves(2);
        EXPECT_THAT(Journal(), ElementsAre("1. c3-d4!1 h6-g5!1"));
        QCoreApplication::processEvents();
        shown += boxes.Take();
    }
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("только для чтения"));
}

// The click that begins a game does not wait for the file, so the player's second click still makes the move.
TEST_F(BookPlay, AMoveWhileAnotherProgramHoldsTheDatabaseStandsInTheJournal) {
    StartWithDatabase();
    form->dmBoard->dbMorvandel.ExecuteScript("PRAGMA busy_timeout = 0");
    TSqlConnection other;
    other.Open(directory.filePath("morvandel.mdb"));
    other.Execute("BEGIN EXCLUSIVE");
    TMessageBoxes boxes;
    Click("c3");
    QCoreApplication::processEvents();
    EXPECT_THAT(boxes.Take(), testing::IsEmpty());

    Click("d4");
    AwaitHalfMoves(2);
    QCoreApplication::processEvents();
    const QStringList shown = boxes.Take();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown[0].startsWith("База данных занята другой программой"));
    ASSERT_EQ(Journal().size(), 1);
    EXPECT_TRUE(Journal()[0].startsWith("1. c3-d4 "));
    EXPECT_TRUE(Enabled(actMovePrev));
    EXPECT_FALSE(Enabled(actMoveNext));

    // A new game is under way before the file refuses it.
    Execute({actGameNew});
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Take().size(), 1);
    EXPECT_THAT(Journal(), testing::IsEmpty());
    EXPECT_EQ(form->Board.MadeCount(), 0);
}

}  // namespace
