#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "DayKeys.h"
#include "kit/controls/CalendarTitle.h"
#include "kit/controls/DateEdit.h"
#include "kit/controls/PopupCalendar.h"
#include "support/MessageBoxes.h"
#include "support/User.h"

using namespace kit;

namespace {

class DateEdit : public testing::Test {
protected:
    DateEdit() {
        auto* column = new QVBoxLayout(&form);
        column->addWidget(&edit);
        column->addWidget(&plain);
        column->addWidget(&ok);
        column->addSpacing(150);
        form.SetDefaultButton(&ok);
        edit.SetDate(ToDateTime(QDate(2004, 3, 15)));
        user::Open(form);
    }

    QDate Date() const { return DateOf(edit.GetDate()); }
    TKitCalendar& Calendar() const { return static_cast<TPopupCalendar*>(edit.Popup())->Calendar(); }
    void ClickCell(int col, int row) { user::Click(*Calendar().viewport(), Calendar().CellRect(col, row).center()); }

    TForm form;
    TDateEdit edit;
    QLineEdit plain;
    QPushButton ok{"OK"};
    QSignalSpy okClicks{&ok, &QPushButton::clicked};
};

}  // namespace

TEST_F(DateEdit, ShowsAndReadsDatesInTheLocalesForm) {
    EXPECT_EQ(edit.height(), plain.height());
    EXPECT_EQ(edit.GetDateMask(), "!99/99/9999;1; ");
    EXPECT_EQ(edit.Text(), "15.03.2004");
    edit.SetYearDigits(dyTwo);
    EXPECT_EQ(edit.Text(), "15.03.04");
    edit.SetYearDigits(dyFour);
    edit.SetBlanksChar('_');

    const std::pair<const char*, QDate> typings[] = {
        {"01021894", {1894, 2, 1}}, {"5.3.2020", {2020, 3, 5}}, {"3x1a1299", {1999, 12, 31}}};
    for (const auto& [keys, date] : typings) {
        edit.selectAll();
        user::Type(keys);
        EXPECT_EQ(Date(), date) << keys;
    }

    edit.SetDate(NullDate);
    EXPECT_EQ(edit.Text(), "");
    EXPECT_EQ(edit.GetDate(), NullDate);
    edit.SetDefaultToday(true);
    EXPECT_EQ(edit.GetDate(), Today());

    edit.SetDate(ToDateTime(QDate(2004, 3, 15)));
    const auto restore = qScopeGuard([russian = QLocale()] { QLocale::setDefault(russian); });
    QLocale::setDefault(QLocale("sv_SE"));
    edit.setLocale(QLocale("sv_SE"));
    EXPECT_EQ(edit.Text(), "2004-03-15");
}

TEST_F(DateEdit, KeysStepTheDateUnlessItIsLocked) {
    user::Key(Qt::Key_Minus, Qt::KeypadModifier);
    user::Type("+-");
    EXPECT_EQ(edit.selectedText(), "14.03.2004");
    EXPECT_TRUE(edit.isModified());

    edit.SetReadOnly(true);
    user::Type("t1");
    user::Click(edit.Button());
    EXPECT_FALSE(edit.PopupVisible());
    edit.SetReadOnly(false);
    edit.SetDirectInput(false);
    user::Type("t1");
    EXPECT_EQ(edit.Text(), "14.03.2004");

    edit.SetDirectInput(true);
    edit.SetDate(NullDate);
    user::Key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(edit.GetDate(), Today() + 1);
    user::Type("T");
    EXPECT_EQ(edit.GetDate(), Today());
    user::Key(Qt::Key_Return);
    EXPECT_EQ(okClicks.size(), 1);
}

TEST_F(DateEdit, ABadDateKeepsTheUserInTheEditWhenItIsChecked) {
    TMessageBoxes boxes;
    user::Type("31022004");
    EXPECT_EQ(edit.GetDate(), NullDate);
    edit.SetCheckOnExit(true);
    user::Click(ok);
    QApplication::processEvents();
    EXPECT_EQ(boxes.Take(), QStringList{"''31.02.2004'' is not a valid date"});
    EXPECT_EQ(form.focusWidget(), &edit);
    EXPECT_TRUE(okClicks.isEmpty());
    EXPECT_FALSE(ok.isDown());

    user::Open(form);
    user::Type("1.2.04");
    user::Click(ok);
    EXPECT_EQ(edit.Text(), "01.02.2004");
    EXPECT_EQ(okClicks.size(), 1);
}

TEST_F(DateEdit, ThePopupIsWorkedByMouse) {
    const QSignalSpy changes(&edit, &TDateEdit::OnChange);
    user::Click(edit.Button());
    ASSERT_TRUE(edit.PopupVisible());
    user::Click(*edit.Popup()->findChildren<TKitTimerSpeedButton*>()[2]);
    user::Click(*edit.Popup()->findChild<TCalendarTitle*>());
    ClickCell(0, 0);
    ClickCell(0, 1);
    ASSERT_TRUE(edit.PopupVisible());
    ClickCell(0, 2);
    EXPECT_FALSE(edit.Popup()->isVisible());
    EXPECT_EQ(edit.selectedText(), "05.04.2004");
    EXPECT_EQ(changes.size(), 1);

    // A click elsewhere drops what the calendar shows, one on the button takes it.
    for (const QWidget* target : std::initializer_list<QWidget*>{&edit, &edit.Button()}) {
        EXPECT_EQ(Date(), QDate(2004, 4, 5));
        user::Click(edit.Button());
        user::DoubleClick(*edit.Popup()->findChild<TCalendarTitle*>());
        user::Click(*target, QPoint(5, 5));
        EXPECT_FALSE(edit.PopupVisible());
    }
    EXPECT_EQ(edit.GetDate(), Today());
    EXPECT_FALSE(edit.isReadOnly());
}

TEST_F(DateEdit, ThePopupShowsASixthWeekWithoutScrolling) {
    edit.SetDate(ToDateTime(QDate(2026, 3, 31)));
    user::Click(edit.Button());
    EXPECT_EQ(Calendar().Row(), 6);
    EXPECT_EQ(Calendar().TopRow(), 1);
    EXPECT_EQ(Calendar().VisibleColCount(), 7);
}

TEST_F(DateEdit, ThePopupIsWorkedByKeys) {
    const std::pair<Qt::Key, QDate> endings[] = {
        {Qt::Key_Escape, {2004, 3, 15}}, {Qt::Key_Return, {2005, 2, 23}}, {Qt::Key_Tab, {2005, 2, 23}}};
    for (const auto& [ending, date] : endings) {
        user::Key(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(edit.PopupVisible());
        user::Key(Qt::Key_PageDown, Qt::ControlModifier);
        user::Key(Qt::Key_PageUp);
        user::Key(Qt::Key_Down);
        user::Key(Qt::Key_Right);
        user::Type("7");
        user::Key(ending);
        EXPECT_FALSE(edit.Popup()->isVisible());
        EXPECT_EQ(Date(), date);
    }
    EXPECT_EQ(form.focusWidget(), &plain);
    EXPECT_TRUE(okClicks.isEmpty());
}

TEST_F(DateEdit, ThePopupStepsADayByLeftAndRightWhateverModifiersAreHeld) {
    // A Sunday in the last column, with nothing before it in its row.
    const QDate first(2026, 2, 1);
    edit.SetDate(ToDateTime(first));
    for (const auto& [key, modifiers, days] : DayKeys()) {
        SCOPED_TRACE(testing::Message() << key << " " << modifiers.toInt());
        user::Key(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(edit.PopupVisible());
        user::Key(key, modifiers);
        EXPECT_EQ(DateOf(Calendar().CalendarDate()), first.addDays(days));
        user::Key(Qt::Key_Escape);
        EXPECT_EQ(Date(), first);
    }
}

TEST_F(DateEdit, AListenerMayRefuseOrChangeTheChosenDateInEitherStyle) {
    bool allow = false;
    edit.OnAcceptDate = [&](TDateTime& date, bool& action) {
        date += 1;
        action = allow;
    };
    for (const bool answer : {false, true}) {
        allow = answer;
        user::Click(edit.Button());
        user::Key(Qt::Key_Return);
        EXPECT_EQ(Date(), QDate(2004, 3, answer ? 16 : 15));
    }

    edit.SetCalendarStyle(csDialog);
    edit.SetDialogTitle("Дата партии");
    QObject::connect(&edit, &TDateEdit::OnButtonClick, [] {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TForm*>(QApplication::activeModalWidget());
            EXPECT_EQ(dialog->windowTitle(), "Дата партии");
            dialog->DefaultButton()->click();
        });
    });
    user::Click(edit.Button());
    EXPECT_EQ(Date(), QDate(2004, 3, 17));
}

TEST_F(DateEdit, TheButtonFollowsItsGlyphKind) {
    edit.SetGlyphKind(gkEllipsis);
    edit.SetNumGlyphs(2);
    edit.SetButtonWidth(18);
    EXPECT_EQ(edit.Glyph().size(), QSize(12, 4));
    EXPECT_EQ(edit.NumGlyphs(), 1);
    edit.SetGlyphKind(gkDefault);
    EXPECT_EQ(edit.NumGlyphs(), 2);
    edit.SetButtonWidth(edit.width());
    EXPECT_EQ(edit.Button().geometry(), QRect(edit.width() - 22, 2, 20, edit.height() - 4));
    edit.SetButtonWidth(1);
    EXPECT_TRUE(edit.Button().isHidden());
}

TEST(PopupOrigin, KeepsThePopupOnTheScreen) {
    const struct {
        QPoint edit;
        TPopupAlign align;
        QPoint origin;
    } cases[] = {
        {{1300, 100}, epaRight, {1220, 120}}, {{1300, 100}, epaLeft, {1300, 120}}, {{1300, 500}, epaLeft, {1300, 380}},
        {{1020, 100}, epaRight, {1020, 120}}, {{1690, 100}, epaLeft, {1610, 120}}, {{1750, 100}, epaRight, {1620, 120}},
    };
    for (const auto& [edit, align, origin] : cases)
        EXPECT_EQ(PopupOrigin({edit, QSize(100, 20)}, {180, 120}, align, {1000, 0, 800, 600}), origin);
}
