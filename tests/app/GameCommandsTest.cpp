#include "app/MainFormFixture.h"
#include "database/dialogs/ChangeDebutFrm.h"
#include "database/dialogs/FindPositionFrm.h"
#include "database/dialogs/GameListFrm.h"
#include "database/dialogs/OpenGameFrm.h"
#include "database/dialogs/SaveDebutFrm.h"
#include "database/dialogs/SaveGameFrm.h"
#include "engine/MoveGen.h"
#include "engine/Notation.h"
#include "grid/DataGrid.h"
#include "platform/core/Files.h"
#include "support/DataFiles.h"
#include "support/Dialogs.h"
#include "support/MessageBoxes.h"
#include "support/User.h"

using testing::ElementsAre;

namespace {

class GameCommands : public TMainFormFixture {
protected:
    void StartWithDatabase() {
        CopyDataFiles(directory.path());
        Start();
        Execute({actMoveHumanHuman});
    }

    void SaveAs(const QString& white) {
        dialogs.Expect<TSaveGameForm>(mrOk, [=](TSaveGameForm& dialog) {
            dialog.Main->edWhitePlayer->setText(white);
            dialog.Main->deDateTime->setText("05.02.2004");
        });
        Execute({actGameSave});
    }

    void LoadFromList() {
        dialogs.Expect<TGameListForm>(mrOk);
        Execute({actDBGameList});
    }

    static void Choose(QComboBox& box, int index) {
        box.setCurrentIndex(index);
        emit box.activated(index);
    }

    QString Header() const {
        const auto& [white, black, tournament, place, date, tour, result] = form->Windows.Header();
        return QStringList{white, black, tournament, place, date, tour, result}.join('|');
    }

    QString Select(const QString& sql) const { return form->dmBoard->dbMorvandel.SelectValue(sql).toString(); }

    const QString file = directory.filePath("games.pvx");
    TDialogs dialogs;
    TMessageBoxes boxes;
};

TEST_F(GameCommands, WithoutADatabaseGamesGoToAFileAndComeBackByTheirPlaceInIt) {
    Start();
    Execute({actMoveHumanHuman});
    for (const QString move : {"a3-b4", "c3-d4", "g3-h4"}) {
        Execute({actGameNew});
        Play(move);
        dialogs.Expect<TSaveGameForm>(mrOk, [&](TSaveGameForm& dialog) {
            EXPECT_FALSE(dialog.Main->chbSaveDB->isEnabled() || dialog.Main->bbAnalise->isEnabled());
            dialog.Main->edTournament->setText("Кубок");
            dialog.Main->edPlace->setText("Тверь");
            dialog.Main->edWhitePlayer->setText("Белый " + move);
            dialog.Main->edBlackPlayer->setText("Черный");
            dialog.Main->deDateTime->setText("05.02.2004");
            dialog.Main->rgResult->button(0)->click();
            dialogs.ExpectFile(file);
        });
        Execute({actGameSave});
    }
    const QString saved = "Белый g3-h4|Черный|Кубок|Тверь|05.02.2004|0|Белые выиграли";
    EXPECT_EQ(Header(), saved);

    ReplaceFile(directory.filePath("empty.pvx"), {});
    for (const auto& [name, result] : {std::pair("games.pvx", mrCancel), std::pair("empty.pvx", mrOk)}) {
        dialogs.ExpectFile(directory.filePath(name));
        dialogs.Expect<TOpenGameForm>(result);
        Execute({actGameOpen});
        EXPECT_EQ(Header(), saved);
        EXPECT_THAT(Journal(), ElementsAre("1. g3-h4"));
    }

    dialogs.ExpectFile(file);
    dialogs.Expect<TOpenGameForm>([](TOpenGameForm&) {
        user::Key(Qt::Key_Down);
        user::Key(Qt::Key_Return);
    });
    Execute({actGameOpen});
    EXPECT_EQ(Header(), "Белый c3-d4|Черный|Кубок|Тверь|05.02.2004|0|1 : 0");
    EXPECT_THAT(Journal(), ElementsAre("1. (c3-d4)"));
}

TEST_F(GameCommands, TheComputerSignsForTheSidesThatItPlays) {
    Start();
    const QString computer = form->windowTitle();
    const std::pair<TGameMode, QString> cases[] = {{TGameMode::HumanWhite, '|' + computer},
                                                   {TGameMode::ComputerComputer, computer + '|' + computer},
                                                   {TGameMode::HumanBlack, computer + '|'},
                                                   {TGameMode::HumanHuman, computer + '|'}};
    for (const auto& [mode, names] : cases) {
        form->Board.SetGameMode(mode);
        QString shown;
        dialogs.Expect<TSaveGameForm>(mrCancel, [&](TSaveGameForm& dialog) {
            shown = dialog.Main->edWhitePlayer->text() + '|' + dialog.Main->edBlackPlayer->text();
        });
        Execute({actGameSave});
        EXPECT_EQ(shown, names);
    }
    EXPECT_EQ(Header(), "||||||");
}

TEST_F(GameCommands, AGameThatStopsAtAnIllegalMoveSaysWhere) {
    StartWithDatabase();
    ReplaceFile(file, "[Event: 1]\r\n\r\n 1. c3-d4 d6-c5   2. b2-c3 h8-h1  \r\n");
    dialogs.ExpectFile(file);
    dialogs.Expect<TOpenGameForm>(mrOk);
    Execute({actGameOpen});
    EXPECT_THAT(boxes.Take(), ElementsAre("Партия загружена не до конца: 2-й ход черных \"h8-h1\" невозможен"));
    EXPECT_EQ(form->Board.History().size(), 3U);

    SaveAs("Иванов");
    form->dmBoard->dbMorvandel.Execute("UPDATE GAME_MOVES SET WHITE_MOVE = 'a1-a2' WHERE MOVE_NUM = 2");
    LoadFromList();
    EXPECT_THAT(boxes.Take(), ElementsAre("Партия загружена не до конца: 2-й ход белых \"a1-a2\" невозможен"));
}

TEST_F(GameCommands, AStoredGameReloadsAsItWasPlayed) {
    StartWithDatabase();
    // White has two captures here, both written e5:h2.
    const QString start = "000000003000002033000003000000001";
    QStringList ends;
    const TPosition position = ParsePosition(start.toStdString()).value();
    for (const TMoveRecord& move : GenLegalMoves(position.Cells, position.Side)) {
        TPosition after = position;
        MakeMove(after.Cells, after.Side, move);
        if (MoveToText(move) == "e5:h2")
            ends << QString::fromStdString(PositionToText(after.Cells, after.Side));
    }
    ASSERT_EQ(ends.size(), 2);
    // The last is a position that was only set up.
    for (const QString& end : ends << start) {
        form->Board.LoadGame(end == start ? "" : " 1. e5:h2   ", start, {start, end});
        SaveAs("Иванов");
        Execute({actGameNew});
        LoadFromList();
        EXPECT_EQ(form->Board.GetPositionText(), start);
        EXPECT_EQ(form->Board.GetFinalPositionText(), end);
    }
    EXPECT_EQ(Header(), "Иванов||||2004|0|Неизвестно");
}

TEST_F(GameCommands, ALoadedGameIsForTwoHumansAndTheMovesMenuSaysSo) {
    StartWithDatabase();
    Play("c3-d4");
    SaveAs("Иванов");
    ReplaceFile(file, "[Event: 1]\r\n\r\n 1. c3-d4 \r\n");
    const std::function<void()> loads[] = {
        [&] {
            dialogs.ExpectFile(file);
            dialogs.Expect<TOpenGameForm>(mrOk);
            Execute({actGameOpen});
        },
        [&] { LoadFromList(); },
        [&] {
            dialogs.Expect<TFindPositionForm>(mrOk);
            dialogs.Expect<TGameListForm>(mrOk);
            Execute({actDBSearchPosition});
        },
    };
    for (const auto& load : loads) {
        // As the menu stood while the computer played white.
        for (const TActionId action : {actMoveHumanComputer, actMoveComputerMove})
            form->Actions[action].setChecked(true);
        load();
        EXPECT_EQ(form->Board.GameMode(), TGameMode::HumanHuman);
        EXPECT_TRUE(Checked(actMoveHumanHuman) && Checked(actMoveHumanMove));
        // No reply comes, and a new game is for two humans as well.
        Execute({actMoveNext});
        EXPECT_EQ(form->Board.BoardMode(), TBoardMode::HumanToMove);
        Execute({actGameNew});
        EXPECT_EQ(form->Board.GameMode(), TGameMode::HumanHuman);
    }
}

TEST_F(GameCommands, ThePositionSearchLeadsToTheChosenGameWhateverTheFilter) {
    StartWithDatabase();
    for (const QString moves : {"c3-d4 d6-c5", "a3-b4 b6-a5", "c3-d4 f6-g5"}) {
        Execute({actGameNew});
        Play(moves);
        SaveAs(moves);
    }
    dialogs.Expect<TGameListForm>(mrCancel, [](TGameListForm& list) {
        Choose(*list.cbDebutName, list.cbDebutName->count() - 1);
        EXPECT_TRUE(list.dbgGameList->DataSet()->IsEmpty());
    });
    Execute({actDBGameList});

    // Neither an empty search nor a cancelled one goes on to the list.
    Execute({actGameNew});
    Play("g3-h4");
    dialogs.Expect<TFindPositionForm>(mrOk);
    Execute({actDBSearchPosition, actGameNew});
    Play("c3-d4");
    dialogs.Expect<TFindPositionForm>(mrCancel);
    Execute({actDBSearchPosition});
    EXPECT_EQ(form->Board.MadeCount(), 1);

    dialogs.Expect<TFindPositionForm>([](TFindPositionForm& search) {
        EXPECT_EQ(search.dbgFindPosition->DataSet()->RecordCount(), 2);
        user::Key(Qt::Key_Down);
        user::Key(Qt::Key_Return);
    });
    dialogs.Expect<TGameListForm>(mrOk, [](TGameListForm& list) { EXPECT_EQ(list.cbDebutName->currentIndex(), 0); });
    Execute({actDBSearchPosition});
    EXPECT_EQ(form->Windows.Header().White, "c3-d4 f6-g5");
    EXPECT_EQ(form->Board.History().back().Text, "f6-g5");
}

TEST_F(GameCommands, ASavedLineNamesTheNextGameThatFollowsItAndNoOther) {
    StartWithDatabase();
    form->dmBoard->dbMorvandel.ExecuteScript("DELETE FROM BOARD");
    Play("g3-h4 h6-g5");
    QString opening;
    dialogs.Expect<TSaveDebutForm>(mrOk, [&](TSaveDebutForm& dialog) {
        Choose(*dialog.cbDebutName, 2);
        opening = dialog.cbDebutName->currentText();
    });
    Execute({actGameSaveDebut});

    for (const auto& [moves, name] : {std::pair<QString, QString>("g3-h4 h6-g5 a3-b4", opening), {"a3-b4", "..."}}) {
        Execute({actGameNew});
        Play(moves);
        SaveAs("Иванов");
        EXPECT_EQ(Select("SELECT NAME FROM GAME JOIN DEBUT ON DEBUT.ID = DEBUT_ID ORDER BY GAME.ID DESC"), name);
    }
}

TEST_F(GameCommands, ChangingAMarkChangesTheMarkedBookMoveAndNoOther) {
    StartWithDatabase();
    const QString badMoves = "SELECT group_concat(MOVE) FROM BOARD WHERE SCORE_ID = -2";
    Play("c3-d4 d6-c5");
    form->dmBoard->tblBoard.Last();
    for (const auto& [result, bad] : {std::pair(mrCancel, ""), std::pair(mrOk, "d6-c5")}) {
        dialogs.Expect<TChangeDebutForm>(result, [&](TChangeDebutForm& dialog) {
            Choose(*dialog.cbScoreName, dialog.cbScoreName->findText("??"));
            // The game goes on behind the dialog.
            form->dmBoard->MarkBookMove(form->Board.GetPositionText(), "b2-c3");
            EXPECT_EQ(dialog.lbMove->text(), "d6-c5");
        });
        Execute({actDBChangeScore});
        EXPECT_EQ(Select(badMoves), bad);
        Execute({actMovePrev, actMoveNext});
    }
}

}  // namespace
