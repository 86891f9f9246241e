#include <QToolButton>

#include "database/dialogs/BookFrm.h"
#include "database/dialogs/DialogsFixture.h"
#include "grid/input/ToolTipsWindow.h"

using testing::ElementsAre;

namespace {

using BookDialog = TDialogsFixture;

TEST_F(BookDialog, TheRecordButtonsActOnTheTableOfTheOpenTab) {
    TBookForm form(nullptr, *dm);
    const auto add = [&](int tab, const QString& name) {
        form.pcBook->setCurrentIndex(tab);
        user::Click(*form.dbnBook->Button(nbInsert));
        user::Type(name);
    };
    dialogs.Expect<TBookForm>(mrOk, [&](TBookForm&) {
        add(0, "Кол");
        add(1, "Заочные");
        user::Click(*form.dbnBook->Button(nbPost));
        add(2, "Газета");
    });
    form.ShowModal();
    dialogs.Expect<TBookForm>(mrCancel, [&](TBookForm&) {
        EXPECT_EQ(form.dbnBook->DataSource(), &dm->dsDebut);
        add(1, "Лишняя");
    });
    form.ShowModal();

    EXPECT_THAT(Rows("SELECT ID, NAME FROM DEBUT WHERE ID > 9"), ElementsAre("10|Кол"));
    EXPECT_THAT(Rows("SELECT NAME FROM CATEGORY WHERE ID > 5"), ElementsAre("Заочные"));
    EXPECT_THAT(Rows("SELECT NAME FROM SOURCE WHERE ID > 6"), ElementsAre("Газета"));
}

TEST_F(BookDialog, KeepsWhatGamesUseAndRefusesANameTwice) {
    Save(LineOf("c3-d4 d6-c5"), true, true, {.CategoryID = 5, .DebutID = 7, .SourceID = 6, .Page = 3});
    Save(LineOf("g3-h4"), true, false, {.CategoryID = 5, .DebutID = 7});
    TBookForm form(nullptr, *dm);
    boxes.SetAnswer(QMessageBox::Yes);
    const auto deleteRow = [&](int tab, const QString& name) {
        form.pcBook->setCurrentIndex(tab);
        EXPECT_TRUE(form.Grid(tab).DataSet()->Locate("NAME", name));
        user::Click(*form.dbnBook->Button(nbDelete));
        return boxes.Take();
    };
    dialogs.Expect<TBookForm>(mrOk, [&](TBookForm&) {
        EXPECT_THAT(
            deleteRow(0, "Косяк"),
            ElementsAre("Удалить запись?",
                        "Запись \"Косяк\" нельзя удалить: она указана в 2 партиях и 2 ходах дебютной библиотеки"));
        EXPECT_THAT(deleteRow(1, "Блиц"),
                    ElementsAre("Удалить запись?", "Запись \"Блиц\" нельзя удалить: она указана в 2 партиях"));
        EXPECT_THAT(deleteRow(2, "Ежегодник"),
                    ElementsAre("Удалить запись?", "Запись \"Ежегодник\" нельзя удалить: она указана в 1 партии"));
        EXPECT_THAT(deleteRow(0, "вилочка"), ElementsAre("Удалить запись?"));

        user::Click(*form.dbnBook->Button(nbInsert));
        // A blank after it does not make it another name.
        user::Type(form, "Ёлка ");
        user::Click(*form.dbnBook->Button(nbPost));
        EXPECT_THAT(boxes.Take(), ElementsAre("Название \"Ёлка\" уже есть в справочнике"));
        // The name is still there to be mended.
        user::Type(form, "вторая");
    });
    form.ShowModal();

    EXPECT_THAT(Rows("SELECT ID, NAME FROM DEBUT WHERE ID > 0 ORDER BY ID"),
                ElementsAre("7|Косяк", "9|Ёлка", "10|Ёлка вторая"));
    EXPECT_THAT(Rows("SELECT DISTINCT DEBUT_ID, CATEGORY_ID FROM GAME"), ElementsAre("7|5"));
    EXPECT_EQ(Count("SOURCE WHERE ID = 6"), 1);
}

TEST_F(BookDialog, AGridShowsTheWholeOfACutOffNameAsTheDialogAsks) {
    const QString name = "Обратная городская партия с жертвой шашки на восьмом ходу и долгим эндшпилем";
    dm->dbMorvandel.ExecuteScript(QString("INSERT INTO DEBUT VALUES (10, '%1')").arg(name));
    dm->tblDebut.Refresh();
    TBookForm form(nullptr, *dm);
    user::Open(form);
    grid::TDataGrid& grid = form.Grid(0);
    ASSERT_TRUE(dm->tblDebut.Locate("NAME", name));
    const QPoint cell = grid.CellRect(1, grid.Row()).center();
    const auto hint = [&] {
        user::Move(*grid.viewport(), grid.CellRect(0, 0).center());
        user::Move(*grid.viewport(), cell);
        const auto* window = grid.findChild<grid::TToolTipsWindow*>();
        return window && window->isVisible() ? window->Hint().text : QString();
    };
    EXPECT_EQ(hint(), name);
    form.SetShowHint(false);
    EXPECT_EQ(hint(), "");
}

}  // namespace
