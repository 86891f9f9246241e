#include <gtest/gtest.h>

#include <QPainter>
#include <QTimer>

#include "kit/controls/KitSpeedButton.h"
#include "platform/ui/PublishedProp.h"
#include "support/User.h"

using namespace kit;

namespace {

constexpr QPoint Away(190, 90);

class KitSpeedButton : public testing::Test {
protected:
    KitSpeedButton() {
        form.resize(200, 100);
        button.move(10, 10);
        other.move(50, 10);
        QObject::connect(&button, &TKitSpeedButton::OnClick, [this] { ++clicks; });
        user::Open(form);
        user::Move(form, Away);
    }

    QColor PixelAt(QPoint point) { return button.grab().toImage().pixelColor(point); }

    // Makes the button repeat, with pauses so long that only Tick makes it click again.
    QTimer& Repeating() {
        button.SetAllowTimer(true);
        button.SetInitPause(60'000);
        button.SetRepeatInterval(50'000);
        return *button.findChild<QTimer*>();
    }
    void Tick() { QMetaObject::invokeMethod(button.findChild<QTimer*>(), "timeout"); }

    TForm form;
    TKitSpeedButton button{&form};
    TKitSpeedButton other{&form};
    int clicks = 0;
};

}  // namespace

TEST_F(KitSpeedButton, ClicksWhenReleasedInsideOrByItsAccelerator) {
    user::Press(button);
    EXPECT_EQ(button.State(), TGlyphState::Down);
    user::Move(form, Away);
    EXPECT_EQ(button.State(), TGlyphState::Up);
    user::Release(form, Away);
    EXPECT_EQ(clicks, 0);

    user::DoubleClick(button);
    EXPECT_EQ(clicks, 2);
    button.SetDown(true);
    EXPECT_EQ(button.State(), TGlyphState::Up);

    button.SetCaption("&Go");
    user::Key(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 3);

    user::Press(button);
    button.setEnabled(false);
    user::Key(Qt::Key_G, Qt::AltModifier);
    button.setEnabled(true);
    user::Release(button);
    EXPECT_EQ(clicks, 3);
}

TEST_F(KitSpeedButton, OneOfAGroupStaysDown) {
    button.SetGroupIndex(1);
    other.SetGroupIndex(1);
    user::Click(button);
    user::Click(other);
    user::Click(other);
    EXPECT_FALSE(button.Down());
    EXPECT_EQ(other.State(), TGlyphState::Exclusive);

    button.SetAllowAllUp(true);
    EXPECT_TRUE(other.Down());
    user::Click(other);
    EXPECT_FALSE(other.Down());

    QAction action("Flip");
    action.setCheckable(true);
    action.setChecked(true);
    button.SetAction(&action);
    EXPECT_TRUE(button.Down());
    user::Click(button);
    EXPECT_FALSE(action.isChecked());
    EXPECT_FALSE(button.Down());
}

TEST_F(KitSpeedButton, RepeatsWhileHeldInside) {
    const QTimer& timer = Repeating();

    user::Press(button);
    EXPECT_EQ(timer.interval(), 60'000);
    Tick();
    Tick();
    EXPECT_EQ(timer.interval(), 50'000);
    user::Move(form, Away);
    Tick();
    EXPECT_TRUE(timer.isActive());
    user::Release(form, Away);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(clicks, 2);
}

TEST_F(KitSpeedButton, StopsRepeatingWhenReleasedWhileItsClickHoldsAModalWindowOpen) {
    const QTimer& timer = Repeating();
    // The release goes to the blocked window under the button, or to the modal window itself.
    for (const bool overTheDialog : {false, true}) {
        SCOPED_TRACE(overTheDialog);
        clicks = 0;
        const QMetaObject::Connection opening = QObject::connect(&button, &TKitSpeedButton::OnClick, [&] {
            TForm dialog;
            dialog.resize(100, 60);
            QTimer::singleShot(0, [&] {
                user::Open(dialog);
                overTheDialog ? user::Release(dialog) : user::Release(button);
                QTimer::singleShot(10, [&] { dialog.SetModalResult(mrCancel); });
            });
            dialog.ShowModal();
        });
        user::Press(button);
        Tick();
        Tick();
        Tick();
        QObject::disconnect(opening);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(timer.isActive());
        EXPECT_EQ(button.State(), TGlyphState::Up);
        user::Click(button);
        EXPECT_EQ(clicks, 2);
    }
}

TEST_F(KitSpeedButton, ItsMenuOpensInPlaceOfAClickAndASecondPressOnlyClosesIt) {
    TPopupMenu menu;
    menu.addAction("Item");
    button.SetDropDownMenu(&menu);
    user::Click(button);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.PopupComponent(), &button);
    EXPECT_EQ(button.State(), TGlyphState::Down);

    user::Click(button);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(button.State(), TGlyphState::Up);
    EXPECT_EQ(clicks, 0);

    menu.SetAutoPopup(false);
    user::Click(button);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitSpeedButton, GivesItsResultBeforeTheClickAndClosesTheDialogAfterIt) {
    form.hide();
    ASSERT_TRUE(FindPublishedProp(button, "ModalResult").Write(button, int(mrYes)));
    QObject::connect(&button, &TKitSpeedButton::OnClick, [this] {
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.ModalResult(), mrYes);
        if (clicks == 1)
            form.SetModalResult(mrNone);
    });
    QTimer::singleShot(0, [this] {
        user::Click(button);
        user::Click(button);
    });
    EXPECT_EQ(form.ShowModal(), mrYes);
    EXPECT_EQ(clicks, 2);
}

TEST_F(KitSpeedButton, AFlatOneIsGreyAndFramelessUntilTheMouseComes) {
    QPixmap glyph(16, 16);
    glyph.fill(Qt::white);
    QPainter(&glyph).fillRect(2, 2, 12, 12, Qt::red);
    button.SetGlyph(glyph);
    button.SetFlat(true);
    const QPoint corner = button.rect().bottomRight();
    const struct {
        bool enabled;
        bool grayedInactive;
        QColor glyph;
    } resting[] = {{true, true, QColor(76, 76, 76)},
                   {false, true, QColor(76, 76, 76)},
                   {true, false, Qt::red},
                   {false, false, clBtnShadow.ToQColor()}};
    for (const auto& [enabled, grayedInactive, glyph] : resting) {
        button.setEnabled(enabled);
        button.SetGrayedInactive(grayedInactive);
        EXPECT_EQ(PixelAt({12, 12}).rgb(), glyph.rgb()) << enabled << grayedInactive;
        EXPECT_EQ(PixelAt(corner).rgb(), clBtnFace.ToQColor().rgb());
    }
    button.setEnabled(true);

    user::Move(button);
    EXPECT_EQ(PixelAt({12, 12}), QColor(Qt::red));
    EXPECT_EQ(PixelAt(corner).rgb(), clBtnShadow.ToQColor().rgb());
}
