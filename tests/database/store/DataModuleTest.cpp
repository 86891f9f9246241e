#include <QProcess>

#include "database/store/StoreFixture.h"
#include "platform/core/Files.h"
#include "support/DataFiles.h"

namespace {

using testing::ElementsAre;
using DataModule = TStoreFixture;

TEST_F(DataModule, OpensTheEndgameFilesThatAreThereAndMakesNone) {
    CopyDataFiles(folder.path(), {"COUNT02.mdb"});
    Open();
    EXPECT_TRUE(dm->DatabaseOpen);
    EXPECT_TRUE(dm->tblBoard02.Active());
    EXPECT_FALSE(dm->dbCount03.Connected() || dm->dbCount04.Connected());
    Save(LineOf("c3-d4"), true, true);
    dm.reset();
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("COUNT02.mdb", "morvandel.mdb"));

    QFile::remove(fileName);
    EXPECT_FALSE(TdmBoard::CreateIfExists(folder.path(), journal));
    Open();
    EXPECT_FALSE(dm->DatabaseOpen || QFile::exists(fileName));
}

TEST_F(DataModule, LeavesAFileThatIsNotOursUntouchedAndClosed) {
    const QByteArray sound = ReadFile(fileName);
    QList<QByteArray> files = {"", QByteArray("\0\1\0\0Some other format", 21).repeated(200), sound.left(5000)};
    for (const char* damage : {"DROP TABLE SOURCE_LIST", "DROP TABLE GAME_END", "ALTER TABLE GAME DROP COLUMN TOUR"}) {
        dm->dbMorvandel.ExecuteScript(damage);
        files << ReadFile(fileName);
        ReplaceFile(fileName, sound);
        Open();
    }
    for (const QByteArray& contents : files) {
        ReplaceFile(fileName, contents);
        Open();
        EXPECT_FALSE(dm->DatabaseOpen || dm->dbMorvandel.Connected() || dm->tblScore.Active());
        dm->EmptyTmpMove();
        dm.reset();
        EXPECT_TRUE(ReadFile(fileName) == contents);
    }
}

TEST_F(DataModule, EndsQuietlyWhenTheFileCanNoLongerBeRead) {
    Save(LineOf("c3-d4"), true, false);
    dm->dbMorvandel.ExecuteScript("DROP TABLE GAME_MOVES");
    EXPECT_NO_THROW(dm.reset());
}

TEST_F(DataModule, InstallingAddsMissingFilesAndKeepsThePlayersOwn) {
    Save(LineOf("c3-d4"), true, false);
    dm.reset();
    ASSERT_EQ(QProcess::execute("cmake", {"--install", DATA_FILES_DIR, "--prefix", folder.path()}), 0);
    Open();
    EXPECT_EQ(Count("GAME"), 1);
    EXPECT_TRUE(dm->tblBoard02.Active() && dm->tblBoard03.Active());
}

TEST_F(DataModule, NumbersNewOpeningsAndListsThemInAlphabeticalOrder) {
    dm->dbMorvandel.Execute("DELETE FROM DEBUT");
    for (const char* name : {"Ярость", "ёрш", "Атака"}) {
        dm->tblDebut.Append();
        dm->tblDebut.FieldByName("NAME")->SetAsString(name);
        dm->tblDebut.Post();
    }
    dm->tblDebut.Edit();
    dm->tblDebut.FieldByName("NAME")->SetAsString("Жертва");
    dm->tblDebut.Post();

    QList<int> ids;
    for (dm->tblDebut.First(); !dm->tblDebut.Eof(); dm->tblDebut.Next())
        ids << dm->tblDebut.FieldByName("ID")->AsInteger();
    EXPECT_THAT(ids, ElementsAre(2, 3, 1));
}

TEST_F(DataModule, ANewOpeningDoesNotNameTheGamesOrBookMovesOfADeletedOne) {
    auto addOpening = [&, added = 0]() mutable {
        dm->tblDebut.Append();
        dm->tblDebut.FieldByName("NAME")->SetAsString(QString("Новый %1").arg(++added));
        dm->tblDebut.Post();
        return dm->tblDebut.FieldByName("ID")->AsInteger();
    };
    // The program keeps an opening that is in use, but files from earlier versions may have lost one.
    for (const bool asGame : {true, false}) {
        const int deleted = addOpening();
        Save(LineOf("c3-d4"), asGame, !asGame, {.DebutID = deleted});
        dm->dbMorvandel.Execute("DELETE FROM DEBUT WHERE ID = ?", {deleted});
        dm->tblDebut.Refresh();
        EXPECT_EQ(addOpening(), deleted + 1);
    }
}

TEST_F(DataModule, AListKeepsTheRowsThatAreInUseAndEachNameOnce) {
    dm->dbMorvandel.ExecuteScript(R"(
        INSERT INTO DEBUT VALUES (50, 'Отыгрыш'), (51, 'Ёлка');
        INSERT INTO CATEGORY VALUES (2, 'Блиц');
        INSERT INTO SOURCE VALUES (2, 'Ежегодник'), (3, 'Газета'))");
    for (TSqlTable* list : {&dm->tblDebut, &dm->tblCategory, &dm->tblSource})
        list->Refresh();
    for (int game = 0; game < 21; ++game)
        Save(LineOf("c3-d4"), true, game == 0, {.CategoryID = 2, .DebutID = 50, .SourceID = 2, .Page = 1});
    Save(LineOf("g3-h4 d6-c5"), false, true, {.DebutID = 51});

    // What `change` of the row with that name is refused with.
    const auto refusal = [](TDataSet& list, const QString& name, const std::function<void()>& change) {
        EXPECT_TRUE(list.Locate("NAME", name)) << name.toStdString();
        try {
            change();
        } catch (const EDatabaseError& error) {
            return error.Message();
        }
        return QString();
    };
    const auto deleting = [](TDataSet& list) { return [&list] { list.Delete(); }; };
    const auto renaming = [](TDataSet& list, const QString& name) {
        return [&list, name] {
            list.Edit();
            list.FieldByName("NAME")->SetAsString(name);
            list.Post();
        };
    };
    TSqlTable& debut = dm->tblDebut;
    TSqlTable& source = dm->tblSource;
    EXPECT_EQ(refusal(debut, "Отыгрыш", deleting(debut)),
              "Запись \"Отыгрыш\" нельзя удалить: она указана в 21 партии и 1 ходе дебютной библиотеки");
    EXPECT_EQ(refusal(debut, "Ёлка", deleting(debut)),
              "Запись \"Ёлка\" нельзя удалить: она указана в 2 ходах дебютной библиотеки");
    EXPECT_EQ(refusal(dm->tblCategory, "Блиц", deleting(dm->tblCategory)),
              "Запись \"Блиц\" нельзя удалить: она указана в 21 партии");
    EXPECT_EQ(refusal(source, "Ежегодник", deleting(source)),
              "Запись \"Ежегодник\" нельзя удалить: она указана в 21 партии");

    EXPECT_EQ(refusal(source, "Ежегодник", renaming(source, "Газета")), "Название \"Газета\" уже есть в справочнике");
    EXPECT_TRUE(source.Editing());
    source.Cancel();
    EXPECT_EQ(refusal(source, "Ежегодник", renaming(source, "Ежегодник")), "");
    EXPECT_EQ(refusal(source, "Газета", deleting(source)), "");
    EXPECT_THAT(Rows("SELECT NAME FROM SOURCE WHERE ID > 1"), ElementsAre("Ежегодник"));
    EXPECT_EQ(Count("DEBUT WHERE ID IN (50, 51)") + Count("CATEGORY WHERE ID = 2"), 3);
}

// Blanks around a name cannot be seen in a list. A row from an earlier version may still have them.
TEST_F(DataModule, ANameWithBlanksAroundItIsTheSameNameAndIsStoredWithout) {
    dm->dbMorvandel.ExecuteScript(R"(
        INSERT INTO DEBUT VALUES (50, 'Кол');
        INSERT INTO CATEGORY VALUES (2, 'Блиц ');
        INSERT INTO SOURCE VALUES (2, '  Газета' || char(9)))");
    const std::pair<TSqlTable*, const char*> lists[] = {
        {&dm->tblDebut, "Кол"}, {&dm->tblCategory, "Блиц"}, {&dm->tblSource, "Газета"}};
    for (const auto& [list, name] : lists) {
        SCOPED_TRACE(name);
        list->Refresh();
        const auto post = [list](const QString& text) {
            list->FieldByName("NAME")->SetAsString(text);
            try {
                list->Post();
            } catch (const EDatabaseError& error) {
                list->Cancel();
                return error.Message();
            }
            return QString();
        };
        for (const QString& text : {QString(name), QString(name) + ' ', "  " + QString(name) + "  "}) {
            list->Append();
            EXPECT_EQ(post(text), QString("Название \"%1\" уже есть в справочнике").arg(name)) << text.toStdString();
        }
        list->Append();
        EXPECT_EQ(post(" Новое  "), "");
        EXPECT_EQ(list->FieldByName("NAME")->AsString(), "Новое");
        list->Edit();
        EXPECT_EQ(post(QString(name) + ' '), QString("Название \"%1\" уже есть в справочнике").arg(name));
        list->Edit();
        EXPECT_EQ(post("Новое "), "");
    }
    EXPECT_THAT(Rows("SELECT NAME FROM DEBUT WHERE ID >= 50 UNION ALL SELECT NAME FROM CATEGORY WHERE ID >= 2"
                     " UNION ALL SELECT NAME FROM SOURCE WHERE ID >= 2"),
                ElementsAre("Кол", "Новое", "Блиц ", "Новое", "  Газета\t", "Новое"));
}

TEST_F(DataModule, TheWorkingCopyKeepsBookMarksAndTheUsersEditsUntilItIsEmptied) {
    TMoveRows rows = LineOf("c3-d4 d6-c5 b2-c3").Rows();
    rows[0].White = {rows[0].White.Text, rows[0].White.Position, WeakMark, true};
    rows[0].Black.Mark = GoodMark;
    Write(rows);
    journal.First();
    const QString marks = "SELECT WHITE_SCORE_ID, BLACK_SCORE_ID FROM TMP_MOVE WHERE MOVE_NUM = 1";

    dm->CopyMovesToTmpMove(ExcellentMark);
    EXPECT_THAT(Rows(marks), ElementsAre("-1|3"));
    EXPECT_EQ(dm->tblTmpMove.FieldByName("BLACK_SCORE_NAME")->AsString(), "!!");
    EXPECT_EQ(journal.RecNo(), 1);
    dm->CopyMovesToTmpMove(0);
    EXPECT_THAT(Rows(marks), ElementsAre("-1|3"));

    dm->tblTmpMove.Edit();
    dm->EmptyTmpMove();
    dm->CopyMovesToTmpMove(0);
    EXPECT_THAT(Rows(marks), ElementsAre("-1|2"));
}

TEST_F(DataModule, NeitherACrashNorAnotherProgramPutsItsGameIntoASave) {
    dm->dbMorvandel.Execute("INSERT INTO main.TMP_MOVE (MOVE_NUM, WHITE_MOVE) VALUES (1, 'a3-b4')");
    Open();
    Write(LineOf("c3-d4").Rows());
    dm->CopyMovesToTmpMove(0);

    TdmBoard other(folder.path(), journal);
    Write(LineOf("g3-h4").Rows());
    other.CopyMovesToTmpMove(0);

    dm->SaveGame(true, false, {}, {});
    EXPECT_THAT(Rows("SELECT WHITE_MOVE FROM GAME_MOVES"), ElementsAre("c3-d4"));
}

TEST_F(DataModule, OnlyAskingForTheMarkedMoveMovesTheBookTable) {
    Save(LineOf("c3-d4 d6-c5"), false, true, {.DebutID = 1});
    const TMoveRow row = LineOf("c3-d4 d6-c5").Rows().front();
    EXPECT_FALSE(dm->GoToMarkedMove());

    const std::optional<TBookMove> move = dm->MarkBookMove(row.Black.Position, "d6-c5");
    ASSERT_TRUE(move);
    EXPECT_EQ(std::tie(move->ScoreID, move->DebutID, move->DebutName), std::tuple(1, 1, "Городская партия"));
    ASSERT_TRUE(dm->GoToMarkedMove());
    dm->tblBoard.Edit();
    EXPECT_TRUE(dm->MarkBookMove(row.White.Position, "c3-d4"));
    EXPECT_TRUE(dm->tblBoard.Editing());
    EXPECT_EQ(dm->tblBoard.FieldByName("MOVE")->AsString(), "d6-c5");

    EXPECT_FALSE(dm->MarkBookMove(row.White.Position, "d6-c5"));
    EXPECT_FALSE(dm->GoToMarkedMove());
}

}  // namespace
