#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>

#include "kit/controls/KitLabel.h"
#include "support/User.h"

using namespace kit;

namespace {

// Where the widget shows exactly that colour.
QRect InkOf(QWidget& widget, TColor color) {
    const QImage image = widget.grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color.ToQColor().rgb())
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

class KitLabel : public testing::Test {
protected:
    KitLabel() {
        window.resize(300, 200);
        QFont font = window.font();
        font.setPixelSize(30);
        font.setStyleStrategy(QFont::NoAntialias);
        window.setFont(font);
    }

    QWidget window;
    TKitLabel label{&window};
};

}  // namespace

TEST_F(KitLabel, TakesTheSizeOfItsTextAndKeepsTheEdgeItIsAlignedTo) {
    label.SetCaption("&");
    const QSize blank = label.size();
    label.SetCaption("");
    EXPECT_EQ(label.size(), blank);
    EXPECT_EQ(blank, QSize(label.fontMetrics().horizontalAdvance(' ') + 2, label.fontMetrics().height() + 1));

    label.SetAlignment(taRightJustify);
    const int right = label.geometry().right();
    label.SetCaption("Russian draughts");
    EXPECT_EQ(label.geometry().right(), right);

    const QSize line = label.size();
    label.SetWordWrap(true);
    EXPECT_EQ(label.size(), line);
    EXPECT_GE(label.heightForWidth(line.width() - 10), 2 * label.fontMetrics().height());

    label.Font()->SetHeight(-12);
    EXPECT_LT(label.width(), line.width());
}

TEST_F(KitLabel, CastsItsShadowAndPlacesItsText) {
    label.SetAutoSize(false);
    label.resize(100, 100);
    label.SetCaption("H");
    label.SetAlignment(taCenter);
    label.SetLayout(tlCenter);
    label.SetColor(clSilver);
    label.SetShadowColor(clRed);
    label.SetShadowSize(8);
    const QRect text = InkOf(label, clWindowText);
    EXPECT_LT((text.center() - label.rect().center()).manhattanLength(), 8);

    const std::pair<TShadowPosition, QPoint> cases[] = {
        {spLeftTop, {-8, -8}}, {spLeftBottom, {-8, 8}}, {spRightBottom, {8, 8}}, {spRightTop, {8, -8}}};
    for (const auto& [position, offset] : cases) {
        label.SetShadowPos(position);
        EXPECT_EQ(InkOf(label, clRed), text.translated(offset));
    }

    label.SetShadowSize(0);
    label.setEnabled(false);
    EXPECT_EQ(InkOf(label, clBtnHighlight).bottomRight(), InkOf(label, clGrayText).bottomRight() + QPoint(1, 1));
}

TEST_F(KitLabel, LeadsToItsControlAndTracksTheMouse) {
    QLineEdit first(&window);
    QLineEdit second(&window);
    first.move(0, 100);
    second.move(0, 150);
    label.SetCaption("&Name");
    label.SetFocusControl(&second);
    label.SetShowAccelChar(false);
    user::Open(window);
    user::Key(Qt::Key_N, Qt::AltModifier);
    EXPECT_FALSE(second.hasFocus());
    label.SetShowAccelChar(true);
    user::Key(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(second.hasFocus());

    const QPoint away(290, 190);
    user::Move(window, away);
    const QSignalSpy enters(&label, &TKitLabel::OnMouseEnter);
    const QSignalSpy leaves(&label, &TKitLabel::OnMouseLeave);
    user::Move(label);
    user::Press(label);
    user::Move(window, away);
    EXPECT_TRUE(label.MouseInControl());
    user::Release(window, away);
    EXPECT_FALSE(label.MouseInControl());
    label.setEnabled(false);
    user::Move(label);
    EXPECT_EQ(enters.size(), 1);
    EXPECT_EQ(leaves.size(), 1);
    label.setEnabled(true);
    EXPECT_TRUE(label.MouseInControl());
}
