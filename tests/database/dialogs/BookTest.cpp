#include <QToolButton>

#include "database/dialogs/BookFrm.h"
#include "database/dialogs/DialogsFixture.h"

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

}  // namespace
