#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include "kit/controls/DBDateEdit.h"
#include "kit/data/KitMemoryData.h"
#include "support/MessageBoxes.h"
#include "support/User.h"

using namespace kit;

namespace {

const QTime Evening(18, 30);

class DBDateEdit : public testing::Test {
protected:
    DBDateEdit() {
        games.AddFields({{"DATE_TIME", ftDateTime}});
        games.Open();
        for (const QVariant& date : {QVariant(ToDateTime(QDate(2004, 3, 15), Evening)), QVariant()}) {
            games.Append();
            games.SetFieldValues("DATE_TIME", date);
            games.Post();
        }
        games.First();
        auto* column = new QVBoxLayout(&form);
        column->addWidget(&edit);
        column->addWidget(&plain);
        edit.Bind(&source, "DATE_TIME");
        user::Open(form);
    }

    TDateTime Stored() const { return edit.Field()->AsDateTime(); }

    TKitMemoryData games;
    TDataSource source{&games};
    TForm form;
    TDBDateEdit edit;
    QLineEdit plain;
};

}  // namespace

TEST_F(DBDateEdit, ChangesTheDayAndKeepsTheTime) {
    user::Type("x");
    EXPECT_EQ(edit.Text(), "15.03.2004");
    EXPECT_FALSE(games.Editing());

    user::Type("01021894");
    user::Key(Qt::Key_Tab);
    EXPECT_EQ(Stored(), ToDateTime(QDate(1894, 2, 1), Evening));
    games.Post();

    user::Click(edit.Button());
    user::Key(Qt::Key_Right);
    EXPECT_FALSE(games.Editing());
    user::Key(Qt::Key_Return);
    EXPECT_EQ(Stored(), ToDateTime(QDate(1894, 2, 2), Evening));
    games.Post();

    user::Key(Qt::Key_Plus, Qt::KeypadModifier);
    games.Post();
    EXPECT_EQ(Stored(), ToDateTime(QDate(1894, 2, 3), Evening));

    user::Key(Qt::Key_Delete);
    games.Post();
    EXPECT_TRUE(edit.Field()->IsNull());
}

TEST_F(DBDateEdit, ABadDateIsNeverStoredAndEscapeDropsIt) {
    TMessageBoxes boxes;
    user::Type("99");
    EXPECT_THROW(games.Next(), EConvertError);
    user::Key(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(boxes.Take().size(), 1);
    user::Open(form);
    EXPECT_TRUE(edit.hasFocus());

    user::Key(Qt::Key_Escape);
    EXPECT_EQ(edit.Text(), "15.03.2004");
    games.Next();
    EXPECT_EQ(edit.Text(), "");
}

TEST_F(DBDateEdit, ChangesNothingWhereEditingIsNotAllowed) {
    const auto tryEverything = [&] {
        user::Type("1t");
        user::Click(edit.Button());
        user::Key(Qt::Key_Right);
        user::Key(Qt::Key_Return);
        EXPECT_EQ(edit.Text(), "15.03.2004");
        EXPECT_FALSE(games.Editing());
    };
    edit.SetReadOnly(true);
    tryEverything();
    edit.SetReadOnly(false);
    source.SetAutoEdit(false);
    tryEverything();
}

TEST_F(DBDateEdit, DefaultTodayFillsAnEmptyFieldWhenEditingBegins) {
    edit.SetDefaultToday(true);
    games.Next();
    EXPECT_EQ(edit.GetDate(), Today());
    EXPECT_TRUE(edit.Field()->IsNull());
    games.Edit();
    EXPECT_EQ(DateOf(Stored()), QDate::currentDate());
}
