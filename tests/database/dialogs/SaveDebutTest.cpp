#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "database/dialogs/DialogsFixture.h"
#include "database/dialogs/SaveDebutFrm.h"

using testing::ElementsAre;

namespace {

class SaveDebutDialog : public TDialogsFixture {
protected:
    SaveDebutDialog() {
        TMoveRows rows = LineOf("c3-d4 d6-c5").Rows();
        rows[0].White.Mark = rows[0].Black.Mark = UnclearMark;
        Write(rows);
    }

    QStringList Book() { return Rows("SELECT MOVE, SCORE_ID, DEBUT_ID FROM BOARD"); }

    TSaveDebutForm form{nullptr, *dm};
};

TEST_F(SaveDebutDialog, SavesTheLineWithItsMarksAlsoAtASecondTry) {
    dialogs.Expect<TSaveDebutForm>(mrOk, [&](TSaveDebutForm&) {
        Choose(*form.cbDebutName, "Ёлка");
        const QSize small = form.size();
        user::Click(*form.btnAnalise);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.size() == small + QSize(0, 350); }));
        EXPECT_EQ(form.btnAnalise->text(), "<< Назад");
        TypeInCell(*form.dbgDebut, 4, "!!");
        EXPECT_EQ(TextWithList(*form.dbgDebut), "!![]");
        user::Click(*form.btnAnalise);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.size() == small; }));

        dm->dbMorvandel.ExecuteScript("CREATE TRIGGER FULL BEFORE INSERT ON BOARD BEGIN SELECT RAISE(FAIL, '!'); END");
        form.SetModalResult(mrOk);
        EXPECT_EQ(boxes.Take().size(), 1);
        EXPECT_TRUE(form.isVisible());
        dm->dbMorvandel.ExecuteScript("DROP TRIGGER FULL");
    });
    form.ShowModal();
    EXPECT_THAT(Book(), ElementsAre("c3-d4|1|9", "d6-c5|3|9"));
}

// Opened low on a small screen, its OK and Cancel would go below the edge.
TEST_F(SaveDebutDialog, GrowingItMovesUpAsFarAsItMustToStayOnTheScreen) {
    dialogs.Expect<TSaveDebutForm>(mrCancel, [&](TSaveDebutForm&) {
        EXPECT_EQ(form.pbFillDebut->geometry().center().y(), form.cbDebutName->geometry().center().y());
        const QRect room = form.screen()->availableGeometry();
        for (const int top : {room.bottom() - form.frameGeometry().height(), room.top() + 40}) {
            form.move(room.left() + 10, top);
            user::Click(*form.btnAnalise);
            EXPECT_TRUE(QTest::qWaitFor([&] { return form.pnlAnalise->isVisible(); }));
            const QRect grown = form.frameGeometry();
            EXPECT_TRUE(room.contains(grown)) << "at " << top;
            EXPECT_EQ(grown.top(), qMin(top, room.bottom() + 1 - grown.height()));
            EXPECT_EQ(grown.left(), room.left() + 10);
            user::Click(*form.btnAnalise);
        }
    });
    form.ShowModal();
}

TEST_F(SaveDebutDialog, WithoutAnOpeningOnlyYesSaves) {
    for (const auto answer : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes}) {
        EXPECT_EQ(Count("BOARD"), 0);
        boxes.SetAnswer(answer);
        dialogs.Expect<TSaveDebutForm>(mrOk);
        form.ShowModal();
        EXPECT_THAT(boxes.Take(), ElementsAre("Не указан дебют. Продолжить запись?"));
        EXPECT_EQ(Count("TMP_MOVE"), 0);
    }
    EXPECT_THAT(Book(), ElementsAre("c3-d4|1|0", "d6-c5|1|0"));
}

}  // namespace
