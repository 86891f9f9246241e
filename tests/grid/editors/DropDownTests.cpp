#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "grid/editors/EditorInput.h"
#include "grid/editors/PopupListbox.h"
#include "grid/editors/PopupMonthCalendar.h"

namespace grid {
namespace {

using testing::ElementsAre;

TEST(DropDownPlace, StaysInTheWorkAreaOnTheRoomierSide) {
    const struct {
        QPoint editor;
        QSize size;
        QRect bounds;
        Qt::Corner grip;
    } cases[] = {
        {{100, 480}, {150, 100}, {100, 500, 150, 100}, Qt::BottomRightCorner},
        {{100, 481}, {150, 100}, {100, 381, 150, 100}, Qt::TopRightCorner},
        {{100, 290}, {150, 400}, {100, 310, 150, 290}, Qt::BottomRightCorner},
        {{700, 291}, {150, 400}, {650, 0, 150, 291}, Qt::TopLeftCorner},
        {{100, 0}, {900, 100}, {0, 20, 800, 100}, Qt::BottomLeftCorner},
        {{-30, 0}, {150, 100}, {0, 20, 150, 100}, Qt::BottomRightCorner},
    };
    for (const auto& [editor, size, bounds, grip] : cases) {
        const TDropDownPlace place = PlaceDropDown({editor, QSize(80, 20)}, size, {0, 0, 800, 600});
        EXPECT_EQ(place.bounds, bounds);
        EXPECT_EQ(place.gripCorner, grip);
    }
}

struct DropDown : testing::Test {
    QWidget editor;
    TCloseUps owner;
};

TEST_F(DropDown, TheGripSizesItsListByWholeRowsFromItsOwnCorner) {
    TPopupListbox list(editor, owner);
    list.setGeometry(QRect({200, 200}, QSize(100, list.SizeFor(3).height())));
    list.show();
    const QRect start = list.geometry();
    const int row = list.ItemHeight();
    TSizeGrip& grip = list.SizeGrip();
    const auto drag = [&](QPoint by) {
        list.setGeometry(start);
        const QPoint middle = grip.rect().center();
        QTest::mousePress(&grip, Qt::LeftButton, {}, middle);
        MoveMouse(&grip, middle + by, Qt::LeftButton);
        QTest::mouseRelease(&grip, Qt::LeftButton);
        return list.geometry();
    };
    EXPECT_EQ(drag({30, 2 * row + 5}), start.adjusted(0, 0, 30, 2 * row));
    EXPECT_EQ(grip.geometry().bottomRight(), list.viewport()->geometry().bottomRight());

    grip.ChangeGripPosition(Qt::TopEdge);
    grip.ChangeGripPosition(Qt::LeftEdge);
    EXPECT_EQ(drag({-5000, -row}), start.adjusted(-200, -row, 0, 0));
    const QRect least = drag({5000, 5000});
    EXPECT_EQ(least.bottomRight(), start.bottomRight());
    EXPECT_EQ(least.width(), list.minimumWidth());
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_THAT(owner.Accepted, ElementsAre());
}

TEST_F(DropDown, ThePickListFollowsKeysWheelAndTyping) {
    TPopupListbox list(editor, owner);
    list.SetItems({"блиц", "быстрые", "заочные", "классика", "поддавки"});
    list.resize(list.SizeFor(3));
    list.show();
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Down, 0}, {Qt::Key_Up, 0}, {Qt::Key_PageDown, 2}, {Qt::Key_End, 4}, {Qt::Key_Down, 4}};
    for (const auto& [key, index] : steps) {
        QTest::keyClick(&list, key);
        EXPECT_EQ(list.ItemIndex(), index) << key;
    }
    MoveMouse(list.viewport(), {5, 1});
    EXPECT_EQ(list.ItemIndex(), 2);
    TurnWheelDown(list.viewport());
    EXPECT_EQ(list.ItemIndex(), 3);

    const auto now = TTypedText::TClock::now();
    list.HandleSearchKey(u'Б', now);
    list.HandleSearchKey(u'Ы', now);
    EXPECT_EQ(list.ItemIndex(), 1);
}

TEST_F(DropDown, TheCalendarClosesOnlyForADayOrForSomewhereElse) {
    TPopupMonthCalendar calendar(editor, owner);
    calendar.SetDate({2004, 1, 31});
    const QPoint next = calendar.MonthButtonRect(1).center();
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, next);
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, next + QPoint(0, calendar.MonthButtonRect(1).height()));
    EXPECT_EQ(calendar.Date(), QDate(2004, 2, 29));
    TurnWheelDown(&calendar, -1);
    QTest::keyClick(&calendar, Qt::Key_Up);
    EXPECT_EQ(calendar.Date(), QDate(2004, 2, 21));
    EXPECT_THAT(owner.Accepted, ElementsAre());

    // A day of the next month, which must not turn the page between the press and the release.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.DayRect({2004, 3, 2}).center());
    EXPECT_EQ(calendar.Date(), QDate(2004, 3, 2));
    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, {-5, 5});
    QTest::keyClick(&calendar, Qt::Key_Enter);
    QTest::keyClick(&calendar, Qt::Key_Escape);
    EXPECT_THAT(owner.Accepted, ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace grid
