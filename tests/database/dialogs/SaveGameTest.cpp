#include <QProgressBar>
#include <QSignalSpy>

#include "database/dialogs/DialogsFixture.h"
#include "database/dialogs/SaveGameFrm.h"
#include "platform/core/CodePage.h"
#include "platform/core/Files.h"
#include "support/OrdinaryUser.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SaveGameDialog : public TDialogsFixture {
protected:
    SaveGameDialog() {
        Write(LineOf("c3-d4 d6-c5 b2-c3").Rows());
        other.Open(fileName);
        dm->dbMorvandel.ExecuteScript("PRAGMA busy_timeout = 0");
    }

    // `work` ends with the dialog open; OK is then pressed.
    void SaveAfter(const std::function<void()>& work) {
        dialogs.Expect<TSaveGameForm>(mrOk, [&](TSaveGameForm&) { work(); });
        EXPECT_EQ(form.ShowModal(), mrOk);
    }

    void Check(bool store, bool book, bool toFile) {
        page.chbSaveDB->setChecked(store);
        page.chbSaveDebut->setChecked(book);
        page.chbSaveToFile->setChecked(toFile);
    }

    // Presses OK and gives the complaint.
    QString Refusal() {
        form.SetModalResult(mrOk);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Count("GAME") + Count("BOARD"), 0);
        return boxes.Take().join('\n');
    }

    const QString file = folder.filePath("игры.pvx");
    TSqlConnection other;  // Another program's.
    TSaveGameForm form{nullptr, &*dm, journal};
    TMainPage& page = *form.Main;
    TAddInfoPage& more = *form.AddInfo;
};

TEST_F(SaveGameDialog, WhatIsTypedOnTheThreePagesGoesToAllThreePlaces) {
    const QSignalSpy progress(form.pbFillGame, &QProgressBar::valueChanged);
    SaveAfter([&] {
        for (const char* text : {"Кубок", "Тверь", "05022004", "3", "Ёлкин", "О'Нил"}) {
            user::Type(text);
            user::Key(Qt::Key_Tab);
        }
        page.rgResult->button(2)->click();
        Check(true, true, true);
        user::Click(*page.bbAddInfo);
        EXPECT_THAT(Items(*more.cbDebutName), ElementsAre("...", "вилочка", "Ёлка", "Косяк"));
        // Blanks around a name do not make it another.
        more.cbDebutName->setEditText(" Косяк ");
        Choose(*more.cbCategoryName, "Блиц");
        Choose(*more.cbSourceName, "Ежегодник");
        more.Comment->setPlainText("Раз\nДва");
        more.edPage->setText("12");
        user::Click(*more.BitBtn7);
        TypeInCell(*form.Analise->DataGrid1, 4, "??");
        EXPECT_EQ(TextWithList(*form.Analise->DataGrid1), "??[]");
        dialogs.ExpectFile(folder.filePath("игры"));
    });
    EXPECT_THAT(Rows("SELECT TOURNAMENT, PLACE, YEAR, TOUR, WHITE_PLAYER, BLACK_PLAYER, RESULT_ID, DEBUT_ID,"
                     " CATEGORY_ID, COMMENT FROM GAME"),
                ElementsAre("Кубок|Тверь|2004|3|Ёлкин|О'Нил|3|7|5|Раз\r\nДва"));
    EXPECT_THAT(Rows("SELECT SOURCE_ID, PAGE, DIAGRAM FROM SOURCE_LIST"), ElementsAre("6|12|0"));
    EXPECT_THAT(Rows("SELECT MOVE, SCORE_ID, DEBUT_ID FROM BOARD"),
                ElementsAre("c3-d4|1|7", "d6-c5|-2|7", "b2-c3|1|7"));
    EXPECT_EQ(FromCp1251(ReadFile(file)),
              "\r\n[Event: 1]\r\n[Tournament: Кубок]\r\n[Place: Тверь]\r\n[Date: 05.02.2004]\r\n[Tour: 3]\r\n"
              "[White: Ёлкин]\r\n[Black: О'Нил]\r\n[Result: 1/2 : 1/2]\r\n\r\n 1. c3-d4 d6-c5   2. b2-c3   \r\n");
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_EQ(Count("TMP_MOVE"), 0);
}

TEST_F(SaveGameDialog, OnlyTheCheckedPlacesAreWritten) {
    dialogs.Expect<TSaveGameForm>(mrCancel);
    form.ShowModal();
    EXPECT_EQ(Count("GAME") + Count("TMP_MOVE"), 0);

    // The second filter leaves the name alone. Only the store and the book need the tour as a number.
    SaveAfter([&] {
        Check(false, false, true);
        page.edTour->setText("3а");
        dialogs.ExpectFile(folder.filePath("plain"), 1);
    });
    EXPECT_EQ(LastEventNumber(folder.filePath("plain")), 1);
    EXPECT_TRUE(FromCp1251(ReadFile(folder.filePath("plain"))).contains("\r\n[Tour: 3а]\r\n"));
    EXPECT_EQ(Count("GAME") + Count("BOARD"), 0);

    SaveAfter([&] {
        Check(false, true, true);
        EXPECT_THAT(Refusal().toStdString(), testing::HasSubstr("\"Тур\" нужно целое число"));
        page.edTour->clear();
        dialogs.ExpectFile({});
    });
    EXPECT_EQ(Count("GAME"), 0);
    EXPECT_EQ(Count("BOARD"), 3);
}

TEST_F(SaveGameDialog, TheNamesShownAreTheOnesSaved) {
    const auto shown = [&] {
        return QStringList{more.cbDebutName->currentText(), more.cbCategoryName->currentText()}.join('|');
    };
    dm->dbMorvandel.ExecuteScript("DELETE FROM DEBUT WHERE ID = 0; DELETE FROM CATEGORY WHERE ID = 1");
    dm->tblDebut.Last();
    dm->tblCategory.Refresh();
    SaveAfter([&] { EXPECT_EQ(shown(), "вилочка|Блиц"); });
    SaveAfter([&] { more.cbDebutName->clearEditText(); });

    // Names that were added or changed between two showings, one of them a namesake.
    dm->dbMorvandel.ExecuteScript("INSERT INTO DEBUT VALUES (10, 'Косяк'); UPDATE CATEGORY SET NAME = 'Быстрые'");
    dm->tblCategory.Refresh();
    form.DebutID = 10;
    SaveAfter([&] { EXPECT_EQ(shown(), "Косяк|Быстрые"); });
    EXPECT_THAT(Rows("SELECT DEBUT_ID, CATEGORY_ID FROM GAME"), ElementsAre("8|5", "0|5", "10|5"));
}

TEST_F(SaveGameDialog, AWrongEntryIsPointedAtBeforeAnythingIsWritten) {
    const struct {
        QLineEdit* edit;
        const char *text, *complaint;
    } cases[] = {
        {page.edTour, "финал", "\"Тур\" нужно целое число"},
        {page.deDateTime, "31.02.2004", "31.02.2004"},
        {more.edDiagram, "1а", "\"Диаграмма\" нужно целое число"},
        {more.cbDebutName->lineEdit(), "Кос", "нет названия \"Кос\""},
        {more.cbCategoryName->lineEdit(), "", "\"Категория\" не заполнено"},
        {more.cbSourceName->lineEdit(), "Газета", "нет названия \"Газета\""},
    };
    SaveAfter([&] {
        Check(true, true, true);
        for (const auto& [edit, text, complaint] : cases) {
            SCOPED_TRACE(text);
            const QString before = edit->text();
            edit->setText(text);
            EXPECT_THAT(Refusal().toStdString(), testing::HasSubstr(complaint));
            EXPECT_TRUE(edit->isVisible());
            EXPECT_EQ(edit->text(), text);
            edit->setText(before);
        }
        page.edPlace->setText("東京");
        EXPECT_TRUE(Refusal().contains("東京"));
        Check(true, false, false);
    });
    EXPECT_THAT(Rows("SELECT PLACE FROM GAME"), ElementsAre("東京"));
}

TEST_F(SaveGameDialog, ASecondTryAfterAFailureStoresTheGameOnceWithWhatIsTypedThen) {
    ReplaceFile(folder.filePath("broken.pvx"), "[Event: x]\r\n");
    SaveAfter([&] {
        Check(true, true, true);
        user::Click(*page.bbAnalise);
        TypeInCell(*form.Analise->DataGrid1, 2, "!!");
        EXPECT_EQ(TextWithList(*form.Analise->DataGrid1), "!![]");
        dialogs.ExpectFile(folder.filePath("broken.pvx"));
        EXPECT_NE(Refusal(), "");

        {
            const TSqlTransaction lock(other);
            dialogs.ExpectFile(file);
            EXPECT_EQ(Refusal(), "База данных занята другой программой");
            EXPECT_FALSE(QFile::exists(file));
        }
        page.edWhitePlayer->setText("Иванов");
        dialogs.ExpectFile(file);
    });
    EXPECT_THAT(Rows("SELECT WHITE_PLAYER FROM GAME"), ElementsAre("Иванов"));
    EXPECT_THAT(Rows("SELECT WHITE_SCORE_ID FROM GAME_MOVES"), ElementsAre("3", "1"));
    EXPECT_EQ(LastEventNumber(file), 1);
}

TEST_F(SaveGameDialog, ACommitThatFailsAfterTheFileWasWrittenDoesNotDoubleTheGameThere) {
    SaveAfter([&] {
        TSqlStatement reader(other, "SELECT * FROM SCORE");
        reader.Step();
        Check(true, false, true);
        dialogs.ExpectFile(file);
        EXPECT_NE(Refusal(), "");
    });
    EXPECT_EQ(Count("GAME"), 1);
    EXPECT_EQ(LastEventNumber(file), 1);
}

// The player is told in Russian only, without SQLite's own words.
TEST_F(SaveGameDialog, ADatabaseFileThatTheUserMayNotWriteIsToldOf) {
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(fileName, readable));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | readable | QFile::ExeOther));
    const TOrdinaryUser player;
    TdmBoard readOnly(folder.path(), journal);
    ASSERT_TRUE(readOnly.DatabaseOpen);
    TSaveGameForm dialog(nullptr, &readOnly, journal);
    dialogs.Expect<TSaveGameForm>(mrOk, [&](TSaveGameForm&) {
        dialog.Main->chbSaveDB->setChecked(true);
        dialog.SetModalResult(mrOk);
        EXPECT_THAT(boxes.Take(), ElementsAre("База данных доступна только для чтения"));
        dialog.Main->chbSaveDB->setChecked(false);
    });
    dialog.ShowModal();
}

TEST_F(SaveGameDialog, AnEditTakesWhatItsFieldHoldsAndAnEmptyDateStaysEmpty) {
    const std::pair<QLineEdit*, const char*> edits[] = {{page.edWhitePlayer, "WHITE_PLAYER"},
                                                        {page.edBlackPlayer, "BLACK_PLAYER"},
                                                        {page.edTournament, "TOURNAMENT"},
                                                        {page.edPlace, "PLACE"}};
    for (const auto& [edit, field] : edits)
        EXPECT_EQ(edit->maxLength(), dm->tblGame.FieldByName(field)->Size()) << field;
    SaveAfter([&] {
        page.deDateTime->clear();
        Check(true, false, true);
        dialogs.ExpectFile(file);
    });
    EXPECT_THAT(Rows("SELECT DATE_TIME, YEAR, TOUR FROM GAME"), ElementsAre("||0"));
    EXPECT_TRUE(ReadFile(file).contains("[Date: ]\r\n[Tour: 0]"));
    EXPECT_THAT(boxes.Take(), IsEmpty());
}

}  // namespace
