#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include "database/dialogs/DialogsFixture.h"
#include "database/dialogs/GameListFrm.h"
#include "platform/ui/data/DBEdit.h"
#include "support/GridUser.h"

using testing::ElementsAre;

namespace {

class GameListDialog : public TDialogsFixture {
protected:
    GameListDialog() {
        Save(LineOf("c3-d4 d6-c5"), true, false, {"Яшин", "Бок", "Кубок", "", 1, 7});
        Save(LineOf("a3-b4"), true, false, {"ёж", "Аист", "Финал", "", 5, 8});
        Save(LineOf("g3-h4"), true, false, {"Жук", "Вол", "Блиц", "", 5, 7});
        dm->tblGame.First();
    }

    TModalResult Show(TModalResult result, const std::function<void()>& work) {
        dialogs.Expect<TGameListForm>(result, [&](TGameListForm&) { work(); });
        return form.ShowModal();
    }

    QString Listed() {
        QStringList players;
        for (dm->tblGame.First(); !dm->tblGame.Eof(); dm->tblGame.Next())
            players << dm->tblGame.FieldByName("WHITE_PLAYER")->AsString();
        return players.join(' ');
    }

    void TypeInDetail(const QString& field, const QString& text) {
        for (TDBEdit* edit : form.findChildren<TDBEdit*>()) {
            if (edit->DataField() == field) {
                edit->setFocus();
                edit->selectAll();
            }
        }
        user::Type(text);
    }

    TGameListForm form{nullptr, *dm, folder.filePath("morvandel.ini")};
};

TEST_F(GameListDialog, FiltersReplaceEachOtherAndOnlyTheSortBoxReorders) {
    Show(mrOk, [&] {
        EXPECT_THAT(Items(*form.cbDebutName), ElementsAre("Все дебюты", "...", "Косяк", "вилочка", "Ёлка"));
        TGridUser(*form.dbgGameList).Click(1, 0);
        EXPECT_EQ(form.dbgGameList->SortMarkedColumns().size(), 1);
        EXPECT_EQ(Listed(), "Яшин ёж Жук");
        const struct {
            QComboBox* box;
            const char *choice, *listed, *opening;
        } steps[] = {
            {form.cbDebutName, "Косяк", "Яшин Жук", "Косяк"},
            {form.cbCategoryName, "Блиц", "ёж Жук", "Все дебюты"},
            {form.cbSort, "ТУРНИР", "Жук ёж", "Все дебюты"},
            {form.cbDebutName, "Все дебюты", "Жук Яшин ёж", "Все дебюты"},
            {form.cbSort, "ЧЕРНЫЕ", "ёж Яшин Жук", "Все дебюты"},
            {form.cbSort, "БЕЛЫЕ", "ёж Жук Яшин", "Все дебюты"},
        };
        for (const auto& [box, choice, listed, opening] : steps) {
            Choose(*box, choice);
            EXPECT_EQ(Listed(), listed) << choice;
            EXPECT_EQ(form.cbDebutName->currentText(), opening) << choice;
        }
    });
    ASSERT_TRUE(form.ChosenGame);
    EXPECT_EQ(form.ChosenGame->GameText, " 1. c3-d4 d6-c5  ");

    Show(mrOk, [&] {
        Choose(*form.cbDebutName, "Ёлка");
        TypeInCell(*form.dbgGameList, 0, "Никто");
        EXPECT_FALSE(form.BitBtn3->isEnabled());
    });
    EXPECT_FALSE(form.ChosenGame);
    EXPECT_EQ(Count("GAME"), 3);

    // A filter that no box could show any more is taken off.
    dm->dbMorvandel.Execute("DELETE FROM DEBUT WHERE ID = 9");
    Show(mrCancel, [&] { EXPECT_EQ(Listed(), "ёж Жук Яшин"); });
}

// A screen too narrow for both tool bars side by side puts the sorting below the rest, and nothing goes behind a
// tool bar's overflow button. A larger font makes the screen narrow.
TEST_F(GameListDialog, EveryFilterAndTheSortingStayInSightOnANarrowScreen) {
    const QFont usual = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(usual); });
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 1.6);
    QApplication::setFont(large);
    TGameListForm narrow(nullptr, *dm, folder.filePath("morvandel.ini"));
    dialogs.Expect<TGameListForm>(mrCancel, [&](TGameListForm&) {
        const QRect screen = narrow.screen()->availableGeometry();
        const auto* toolBar1 = narrow.findChild<QToolBar*>("ToolBar1");
        const auto* toolBar2 = narrow.findChild<QToolBar*>("ToolBar2");
        ASSERT_TRUE(toolBar1 && toolBar2);
        ASSERT_GT(toolBar1->sizeHint().width() + toolBar2->sizeHint().width(), screen.width());
        EXPECT_TRUE(screen.contains(narrow.geometry())) << testing::PrintToString(narrow.geometry());
        EXPECT_GT(toolBar2->y(), toolBar1->y());
        for (const QToolBar* bar : {toolBar1, toolBar2}) {
            for (QAction* action : bar->actions()) {
                const QWidget* widget = bar->widgetForAction(action);
                ASSERT_TRUE(widget);
                EXPECT_TRUE(widget->isVisible()) << widget->metaObject()->className();
                EXPECT_TRUE(narrow.rect().contains(QRect(widget->mapTo(&narrow, QPoint()), widget->size())));
            }
        }
    });
    narrow.ShowModal();
}

TEST_F(GameListDialog, OkPostsWhatIsBeingTypedAndCancelDropsIt) {
    Show(mrCancel, [&] { TypeInDetail("PLACE", "Тула"); });
    EXPECT_FALSE(form.ChosenGame);
    Show(mrOk, [&] {
        TypeInDetail("TOURNAMENT", "Матч");
        SetReadOnly(true);
        form.SetModalResult(mrOk);
        Choose(*form.cbDebutName, "вилочка");
        // Shown once the choice is over.
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.Take().size(), 2);
        EXPECT_EQ(form.cbDebutName->currentText(), "Все дебюты");
        EXPECT_TRUE(form.isVisible());
        SetReadOnly(false);
    });
    EXPECT_THAT(Rows("SELECT TOURNAMENT, PLACE FROM GAME"), ElementsAre("Матч|", "Финал|", "Блиц|"));
}

TEST_F(GameListDialog, TypingTheStartOfAMarkDropsTheListOfMarksWhichTheKeysGoThrough) {
    Show(mrCancel, [&] {
        dialogs.Expect<TGameTextForm>([&](TGameTextForm& text) {
            grid::TDataGrid& moves = *text.dbgText;
            moves.setFocus();
            moves.SetSelectedIndex(2);
            user::Type(moves, "?");
            EXPECT_EQ(TextWithList(moves), "?[?]");
            user::Type(moves, "x");
            EXPECT_EQ(TextWithList(moves), "?[?]");
            user::Key(moves, Qt::Key_Down);
            EXPECT_EQ(TextWithList(moves), "[?]");
            user::Key(moves, Qt::Key_Return);
            EXPECT_EQ(TextWithList(moves), "no list");
            text.Close();
        });
        form.BitBtn3->click();
    });
    EXPECT_THAT(Rows("SELECT WHITE_MOVE FROM GAME_MOVES WHERE WHITE_SCORE_ID = -1"), ElementsAre("c3-d4"));
}

TEST_F(GameListDialog, MarksAndSourcesAreThoseOfTheCurrentGameAndGoWithIt) {
    Show(mrCancel, [&] {
        user::Click(*form.dbnGame->Button(nbNext));
        dialogs.Expect<TGameTextForm>([&](TGameTextForm& text) {
            TypeInCell(*text.dbgText, 1, "h8-h8");
            TypeInCell(*text.dbgText, 2, "??");
            text.Close();
        });
        form.BitBtn3->click();
        dialogs.Expect<TSourceListForm>([&](TSourceListForm& sources) {
            TypeInCell(*sources.dbgSurceList, 0, "Ежегодник");
            user::Key(Qt::Key_Return);
            user::Key(Qt::Key_Right);
            user::Type("41");
            sources.Close();
        });
        form.BitBtn4->click();
        EXPECT_THAT(Rows("SELECT WHITE_MOVE, WHITE_SCORE_ID FROM GAME_MOVES"),
                    ElementsAre("c3-d4|1", "a3-b4|-2", "g3-h4|1"));
        EXPECT_THAT(Rows("SELECT GAME_ID, SOURCE_ID, PAGE FROM SOURCE_LIST"), ElementsAre("2|6|41"));

        boxes.SetAnswer(QMessageBox::Yes);
        form.dbnGame->Button(nbDelete)->click();
        EXPECT_EQ(Listed(), "Яшин Жук");
    });
    EXPECT_EQ(Count("SOURCE_LIST"), 0);
}

// However tall the list, the thumb is to the groove as the games in view are to the games listed, and it lies where
// the current game lies among them.
TEST_F(GameListDialog, TheThumbOfAShortListIsInProportionToIt) {
    dm->dbMorvandel.ExecuteScript(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 30) "
        "INSERT INTO GAME (WHITE_PLAYER, BLACK_PLAYER, CATEGORY_ID) "
        "SELECT 'Белый ' || I, 'Черный ' || I, CASE WHEN I <= 4 THEN 5 END FROM N");
    dm->tblGame.Refresh();
    Show(mrCancel, [&] {
        grid::TDataGrid& list = *form.dbgGameList;
        const int rows = list.RowAxis().Pitch(0) + 21 * list.RowAxis().Pitch(1) + list.height() - list.ClientHeight();
        form.resize(form.width(), form.height() + rows - list.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(list.VisibleDataRowCount(), 21);
        const QScrollBar& bar = *list.verticalScrollBar();
        EXPECT_EQ(std::tuple(bar.minimum(), bar.maximum(), bar.pageStep()), std::tuple(1, 33, 21));
        Choose(*form.cbCategoryName, "Блиц");
        EXPECT_EQ(list.VisibleDataRowCount(), 6);
        EXPECT_EQ(std::tuple(bar.minimum(), bar.maximum(), bar.pageStep()), std::tuple(1, 6, 6));

        // In every order, filtered or not, the thumb is at the top for the first game and at the bottom for the last.
        const TGridUser user(list);
        TDataSet& games = dm->tblGame;
        for (const char* category : {"Блиц", "Все категории"}) {
            Choose(*form.cbCategoryName, category);
            for (const char* order : {"БЕЛЫЕ", "ЧЕРНЫЕ", "ТУРНИР"}) {
                Choose(*form.cbSort, order);
                games.First();
                EXPECT_EQ(user.Thumb().top, 0) << category << ' ' << order;
                games.MoveBy(2);
                const TThumb third = user.Thumb();
                EXPECT_GT(third.top, 0) << category << ' ' << order;
                EXPECT_LT(third.bottom, 1) << category << ' ' << order;
                games.Last();
                EXPECT_EQ(user.Thumb().bottom, 1) << category << ' ' << order;
            }
        }
    });
}

}  // namespace
