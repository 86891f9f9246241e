#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPainter>
#include <QScopedValueRollback>

#include "grid/editors/EditButtonControl.h"
#include "grid/editors/EditorInput.h"

namespace grid {
namespace {

using enum TDrawButtonStyle;

QImage Painted(QSize size, const TButtonLook& look) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PaintButtonControl(painter, image.rect(), look);
    return image;
}

// The rows that hold pixels of the text colour, cut to the sign.
QStringList SignIn(const QImage& image) {
    const auto isInk = [&](int x, int y) { return image.pixelColor(x, y) == clBtnText.ToQColor(); };
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            bounds |= isInk(x, y) ? QRect(x, y, 1, 1) : QRect();
    }
    QStringList rows(bounds.height());
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            rows[y - bounds.top()] += isInk(x, y) ? '#' : '.';
    }
    return rows;
}

TEST(ButtonPainting, TheFlatWidthIsOddAndNoWiderThanTheScrollBar) {
    EXPECT_EQ(ComputeFlatButtonWidth(16, 16), 11);
    EXPECT_EQ(ComputeFlatButtonWidth(15, 16), 9);
    EXPECT_EQ(ComputeFlatButtonWidth(40, 16), 16);
}

TEST(ButtonPainting, SignsFollowTheSizeOfTheButton) {
    const struct {
        TDrawButtonStyle style;
        int room;
        QStringList sign;
    } cases[] = {
        {Ellipsis, 7, {"#.#.#"}},
        {Ellipsis, 11, {"##.##.##", "##.##.##"}},
        {Ellipsis, 12, {"##..##..##", "##..##..##"}},
        {Minus, 9, {"#####"}},
        {Plus, 8, {"..#..", "..#..", "#####", "..#..", "..#.."}},
        {Plus, 12, {"..##..", "..##..", "######", "######", "..##..", "..##.."}},
        {DropDown, 10, {"#####", ".###.", "..#.."}},
    };
    for (const auto& [style, room, sign] : cases)
        EXPECT_EQ(SignIn(Painted({room, room}, {.style = style, .active = true, .flat = true})), sign) << room;
}

TEST(ButtonPainting, AFlatCheckBoxIsSmallerButHasTheSameTick) {
    const QImage flat = Painted({13, 13}, {.style = CheckBox, .flat = true, .state = cbChecked});
    const QImage sunken = Painted({13, 13}, {.style = CheckBox, .state = cbChecked});
    EXPECT_EQ(flat.pixel(2, 2), clBtnShadow.ToQColor().rgb());
    EXPECT_EQ(flat.copy(3, 3, 7, 7), sunken.copy(3, 3, 7, 7));
}

TEST(ButtonPainting, TheCacheChangesNoPixelAndDrawsEachFaceOnce) {
    const auto paintAll = [] {
        QList<QImage> images;
        for (const TDrawButtonStyle style : {DropDown, Ellipsis, UpDown, CheckBox, Plus, Minus}) {
            for (int bits = 0; bits < 8 * 3; ++bits) {
                images += Painted({14, 17}, {style, clRed, bool(bits & 1), bool(bits & 2), bool(bits & 4),
                                             TButtonPart(bits / 8), TCheckBoxState(bits / 8)});
            }
        }
        return images;
    };
    const QList<QImage> cached = paintAll();
    const int faces = ButtonsBitmapCache().Count();
    paintAll();
    EXPECT_EQ(ButtonsBitmapCache().Count(), faces);

    const QScopedValueRollback direct(UseButtonsBitmapCache, false);
    EXPECT_TRUE(paintAll() == cached);
    ClearButtonsBitmapCache();
    ButtonsBitmapCache().GetButtonBitmap({-3, 5}, 1, {});
    ButtonsBitmapCache().GetButtonBitmap({0, 5}, 1, {});
    EXPECT_EQ(ButtonsBitmapCache().Count(), 1);
}

TEST(ButtonPainting, TheParentShowsAroundAnIdleFlatButtonAndBetweenItsHalves) {
    const QImage image = Painted({10, 16}, {.style = UpDown, .parentColor = clRed, .flat = true});
    for (const QPoint point : {QPoint(0, 0), QPoint(9, 15), QPoint(5, 7)})
        EXPECT_EQ(image.pixelColor(point), QColor(Qt::red));
}

TEST(EditButtons, ReportOnlyRealChangesAndClampTheGlyphCount) {
    int changes = 0;
    TGridEditButtons buttons([&] { ++changes; });
    TGridEditButton& button = buttons.Add();
    button.SetVisible(true);
    button.SetNumGlyphs(0);
    EXPECT_EQ(changes, 1);
    button.SetNumGlyphs(9);
    button.SetHint("hint");
    EXPECT_EQ(changes, 3);

    TGridEditButtons copy;
    copy.Assign(buttons);
    EXPECT_EQ(copy[0].NumGlyphs(), 4);
    EXPECT_EQ(copy[0].Hint(), "");
    EXPECT_EQ(copy[0].ShortCut(), QKeySequence("Alt+Down"));
}

struct EditButtonControl : testing::Test {
    EditButtonControl() {
        button.OnDown = [this](bool top, bool& autoRepeat) {
            log += top ? 'T' : 'B';
            autoRepeat = autoRepeat && log.size() < 4;
        };
        QObject::connect(&button, &TEditButtonControl::OnClick, [this] { log += 'c'; });
    }

    QWidget editor;
    TEditButtonControl button{editor};
    QString log;
};

TEST_F(EditButtonControl, AnUpDownButtonRepeatsUntilItsHandlerStopsIt) {
    button.SetStyle(ebsUpDown);
    QTest::mousePress(&button, Qt::LeftButton, {}, {5, 15});
    EXPECT_EQ(log, "B");
    for (const int interval : {400, 100, 100, -1})
        EXPECT_EQ(RunOutTimer(button), interval);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {5, 15});
    EXPECT_EQ(log, "BBBBc");
}

TEST_F(EditButtonControl, LeavingTheHeldHalfRestsTheRepetitionAndLosesTheClick) {
    button.SetStyle(ebsUpDown);
    QTest::mouseClick(&button, Qt::LeftButton, {}, {5, 8});
    QTest::mousePress(&button, Qt::LeftButton, {}, {5, 2});
    MoveMouse(&button, {5, 15}, Qt::LeftButton);
    RunOutTimer(button);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {5, 15});
    EXPECT_EQ(log, "T");
    EXPECT_EQ(RunOutTimer(button), -1);
}

TEST_F(EditButtonControl, AnyOtherButtonFiresOnceAndClicksOnlyOnAReleaseInside) {
    for (const int x : {5, 50}) {
        QTest::mousePress(&button, Qt::LeftButton, {}, {5, 15});
        EXPECT_EQ(RunOutTimer(button), -1);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, {x, 15});
    }
    EXPECT_EQ(log, "TcT");
}

}  // namespace
}  // namespace grid
