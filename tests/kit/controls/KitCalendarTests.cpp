#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "DayKeys.h"
#include "kit/controls/KitSpeedButton.h"
#include "kit/controls/PopupCalendar.h"
#include "kit/controls/SelectDateDlg.h"
#include "support/GridUser.h"
#include "support/User.h"

using namespace kit;

namespace {

// Runs SelectDate from `from`, with `work` as the user. The date is null when the dialog was cancelled.
QDate RunDialog(const std::function<void(TSelectDateDlg&)>& work, const TCalendarSettings& settings = {},
                QDate from = {2008, 1, 31}) {
    QTimer::singleShot(0, [&] {
        auto& dialog = *qobject_cast<TSelectDateDlg*>(QApplication::activeModalWidget());
        user::Open(dialog);
        work(dialog);
        EXPECT_FALSE(dialog.isVisible());
        dialog.close();
    });
    TDateTime date = ToDateTime(from);
    return SelectDate(date, {}, settings) ? DateOf(date) : QDate();
}

}  // namespace

TEST(KitCalendar, LaysTheMonthOutFromTheStartOfTheWeek) {
    const struct {
        QDate first;
        TDayOfWeekName start;
        int col;
        const char* firstName;
    } cases[] = {
        {{2026, 2, 1}, Mon, 6, "Пн"}, {{2026, 2, 1}, Sun, 0, "Вс"},  {{2026, 6, 1}, Mon, 0, "Пн"},
        {{2026, 6, 1}, Sat, 2, "Сб"}, {{1894, 12, 1}, Mon, 5, "Пн"},
    };
    TKitCalendar calendar;
    for (const auto& [first, start, col, firstName] : cases) {
        SCOPED_TRACE(first.toString().toStdString());
        calendar.SetStartOfWeek(start);
        calendar.SetCalendarDate(ToDateTime(first));
        EXPECT_EQ(TGridCoord({calendar.Col(), calendar.Row()}), TGridCoord({col, 1}));
        EXPECT_EQ(calendar.CellText(col, 1), "1");
        EXPECT_EQ(calendar.CellText(6, 6), "");
        EXPECT_EQ(calendar.CellText(0, 0), firstName);
    }
    EXPECT_EQ(calendar.Title(), "Декабрь, 1894");
}

TEST(KitCalendar, KeepsTheDayAsFarAsTheMonthAllowsAndIgnoresWhatIsNoDate) {
    const struct {
        QDate from;
        std::function<void(TKitCalendar&)> change;
        QDate to;
    } cases[] = {
        {{2008, 1, 31}, &TKitCalendar::NextMonth, {2008, 2, 29}},
        {{2008, 1, 31}, &TKitCalendar::PrevMonth, {2007, 12, 31}},
        {{2008, 2, 29}, &TKitCalendar::NextYear, {2009, 2, 28}},
        {{2008, 2, 29}, [](auto& c) { c.SetYear(1900); }, {1900, 2, 28}},
        {{2008, 1, 31}, [](auto& c) { c.SetMonth(4); }, {2008, 4, 30}},
        {{2008, 1, 31}, [](auto& c) { c.SetMonth(13); }, {2008, 1, 31}},
        {{2008, 2, 10}, [](auto& c) { c.SetDay(0); }, {2008, 2, 10}},
        {{2008, 2, 10}, [](auto& c) { c.SetDay(30); }, {2008, 2, 10}},
        {{9999, 12, 1}, &TKitCalendar::NextMonth, {9999, 12, 1}},
        {{1, 5, 1}, &TKitCalendar::PrevYear, {1, 5, 1}},
    };
    for (const auto& [from, change, to] : cases) {
        TKitCalendar calendar;
        calendar.SetCalendarDate(ToDateTime(from));
        int changes = 0;
        QObject::connect(&calendar, &TKitCalendar::OnChange, [&] { ++changes; });
        change(calendar);
        EXPECT_EQ(DateOf(calendar.CalendarDate()), to);
        EXPECT_EQ(changes, from != to);
        EXPECT_FALSE(calendar.UseCurrentDate());
    }
}

TEST(KitCalendar, FollowsMouseAndKeysUnlessReadOnly) {
    TKitCalendar calendar;
    calendar.SetCalendarDate(ToDateTime(QDate(2026, 2, 10)));
    TGridUser user(calendar);
    user.Open({220, 120});
    const auto date = [&] { return DateOf(calendar.CalendarDate()); };

    user.Click(0, 1);
    EXPECT_EQ(date(), QDate(2026, 2, 10));
    user.Click(6, 1);
    user.Key(Qt::Key_Down);
    EXPECT_EQ(date(), QDate(2026, 2, 8));
    user.Key(Qt::Key_Up);
    user.Key(Qt::Key_Left);
    EXPECT_EQ(date(), QDate(2026, 1, 31));
    user.Key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(date(), QDate(2026, 2, 1));

    calendar.SetReadOnly(true);
    user.Click(3, 3);
    user.Key(Qt::Key_Right);
    EXPECT_EQ(date(), QDate(2026, 2, 1));
    calendar.SetReadOnly(false);
    user.Type("t");
    EXPECT_EQ(date(), QDate::currentDate());
}

TEST(KitCalendar, LeftAndRightStepADayWhateverModifiersAreHeld) {
    TKitCalendar calendar;
    TGridUser user(calendar);
    user.Open({220, 120});
    // A Sunday in the last column, with nothing before it in its row: the grid itself would not move from it.
    const QDate first(2026, 2, 1);
    for (const auto& [key, modifiers, days] : DayKeys()) {
        SCOPED_TRACE(testing::Message() << key << " " << modifiers.toInt());
        calendar.SetCalendarDate(ToDateTime(first));
        user.Key(key, modifiers);
        EXPECT_EQ(DateOf(calendar.CalendarDate()), first.addDays(days));

        EXPECT_EQ(RunDialog(
                      [&](TSelectDateDlg&) {
                          user::Key(key, modifiers);
                          user::Key(Qt::Key_Return);
                      },
                      {}, first),
                  first.addDays(days));
    }
}

TEST(SelectDate, TurnsByKeysAndAnswersToEnterEscapeAndADoubleClick) {
    EXPECT_EQ(RunDialog([](TSelectDateDlg& dialog) {
                  EXPECT_EQ(dialog.windowTitle(), "Select a Date");
                  user::Key(Qt::Key_Tab);
                  user::Key(Qt::Key_PageDown);
                  user::Key(Qt::Key_PageDown);
                  user::Key(Qt::Key_Backtab, Qt::ShiftModifier);
                  user::Key(Qt::Key_PageUp, Qt::ControlModifier);
                  user::Key(Qt::Key_Return);
              }),
              QDate(2007, 3, 29));
    EXPECT_EQ(RunDialog([](TSelectDateDlg&) { user::Key(Qt::Key_Escape); }), QDate());

    const auto byMouse = [](TSelectDateDlg& dialog) {
        const auto buttons = dialog.findChildren<TKitTimerSpeedButton*>();
        EXPECT_EQ(buttons[0]->toolTip(), "Previous Year");
        EXPECT_EQ(buttons[1]->toolTip(), "Назад");
        user::Click(*buttons[3]);
        user::DoubleClick(*dialog.Calendar().viewport(), dialog.Calendar().CellRect(0, 2).center());
    };
    EXPECT_EQ(RunDialog(byMouse, {.StartOfWeek = Sun, .Hints = {"", "Назад|На месяц", "", "", "Fifth"}}),
              QDate(2009, 1, 4));
}

TEST(PopupCalendar, HintLinesThatSayNothingLeaveTheButtonsHints) {
    QWidget editor;
    const std::unique_ptr<TPopupWindow> popup = CreatePopupCalendar(editor, Qt::LeftToRight);
    const auto hints = [&] {
        QStringList tips;
        for (const TKitTimerSpeedButton* button : popup->findChildren<TKitTimerSpeedButton*>())
            tips << button->toolTip();
        return tips.join(", ");
    };
    const struct {
        QStringList lines;
        const char* hints;
    } setups[] = {
        {{"", "Назад|На месяц", "Вперёд", "Год"}, "Previous Year, Назад, Вперёд, Год"},
        {{"", "", "", "Через год", "Fifth"}, "Previous Year, Назад, Вперёд, Через год"},
        {{}, "Previous Year, Назад, Вперёд, Через год"},
    };
    for (const auto& [lines, expected] : setups) {
        SetupPopupCalendar(popup.get(), {.StartOfWeek = Sun, .Hints = lines}, true);
        EXPECT_EQ(hints(), expected);
    }
    EXPECT_EQ(qobject_cast<TPopupCalendar*>(popup.get())->Calendar().StartOfWeek(), Sun);
}
