#include <gtest/gtest.h>

#include <QPainter>

#include "platform/ui/Color.h"
#include "platform/ui/buttons/ButtonLayout.h"
#include "platform/ui/buttons/DropDownMenu.h"
#include "platform/ui/buttons/GlyphStrip.h"

namespace {

const QColor SliceColors[] = {Qt::red, Qt::green, Qt::blue, Qt::darkCyan, Qt::darkYellow, Qt::black, Qt::black};

// Squares of 16 pixels, each with a block of its own colour on a magenta ground.
QPixmap Strip(int squares, qreal scaleFactor = 1) {
    QPixmap picture(QSize(16 * squares, 16) * scaleFactor);
    picture.setDevicePixelRatio(scaleFactor);
    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    for (int i = 0; i < squares; ++i)
        painter.fillRect(16 * i + 4, 4, 8, 8, SliceColors[i]);
    return picture;
}

}  // namespace

TEST(GlyphStrip, CountsTheSquaresOfItsPicture) {
    TGlyphStrip strip(5);
    strip.SetGlyph(Strip(4, 2));
    EXPECT_EQ(strip.NumGlyphs(), 4);
    EXPECT_EQ(strip.Size(), QSize(16, 16));
    EXPECT_EQ(strip.Image(TGlyphState::Down).deviceIndependentSize(), QSizeF(16, 16));
    strip.SetGlyph(Strip(7));
    EXPECT_EQ(strip.NumGlyphs(), 1);
    strip.SetNumGlyphs(7);
    EXPECT_EQ(strip.NumGlyphs(), 5);
    strip.SetGlyph({});
    EXPECT_TRUE(strip.Image(TGlyphState::Disabled).isNull());
}

TEST(GlyphStrip, TakesAStatesOwnImageOrDerivesItFromTheFirst) {
    const struct {
        int squares;
        TGlyphState state;
        QColor centre;
    } cases[] = {
        {3, TGlyphState::Down, Qt::blue},
        {2, TGlyphState::Down, Qt::red},
        {2, TGlyphState::Disabled, Qt::green},
        {1, TGlyphState::Disabled, QColor(clBtnShadow.ToQColor().rgb())},
        {3, TGlyphState::Exclusive, Qt::red},
        {5, TGlyphState::Inactive, Qt::darkYellow},
        {4, TGlyphState::Inactive, QColor(76, 76, 76)},
    };
    for (const auto& [squares, state, centre] : cases) {
        SCOPED_TRACE(testing::Message() << squares << " squares, state " << int(state));
        TGlyphStrip strip(5);
        strip.SetGlyph(Strip(squares));
        const QImage image = strip.Image(state).toImage();
        EXPECT_EQ(image.pixelColor(8, 8), centre);
        EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
    }
}

TEST(ButtonLayout, PlacesGlyphAndCaptionByMarginAndSpacing) {
    const QRect area(100, 200, 71, 50);
    const struct {
        TButtonLayout layout;
        int glyphSide, margin, spacing;
        QPoint glyph, caption;
    } cases[] = {
        {blGlyphLeft, 16, -1, -1, {5, 17}, {26, 19}}, {blGlyphLeft, 0, -1, -1, {15, 25}, {15, 19}},
        {blGlyphLeft, 16, 3, -1, {3, 17}, {25, 19}},  {blGlyphRight, 16, 2, 4, {53, 17}, {9, 19}},
        {blGlyphTop, 16, -1, 2, {27, 10}, {15, 28}},  {blGlyphBottom, 16, 1, 1, {27, 33}, {15, 20}},
    };
    for (const auto& c : cases) {
        const auto contents = LayOutButton(area, {c.glyphSide, c.glyphSide}, {40, 12}, c.layout, c.margin, c.spacing);
        EXPECT_EQ(contents.glyph.topLeft() - area.topLeft(), c.glyph);
        EXPECT_EQ(contents.caption, QRect(area.topLeft() + c.caption, QSize(40, 12)));
    }
}

TEST(PopupMenu, DropsDownBesideItsButton) {
    QWidget button(nullptr, Qt::FramelessWindowHint);
    button.setGeometry(300, 200, 40, 20);
    button.show();
    TPopupMenu menu;
    EXPECT_FALSE(menu.DropDown(button, dmpBottom));
    menu.addAction("Item");
    const int width = menu.sizeHint().width();

    const struct {
        TDropDownMenuPos position;
        TPopupAlignment alignment;
        QPoint corner;
    } cases[] = {
        {dmpBottom, paLeft, {-1, 20}},         {dmpBottom, paRight, {41 - width, 20}},     {dmpRight, paLeft, {40, -1}},
        {dmpRight, paRight, {-1 - width, -1}}, {dmpRight, paCenter, {20 - width / 2, 20}},
    };
    for (const auto& [position, alignment, corner] : cases) {
        menu.SetAlignment(alignment);
        ASSERT_TRUE(menu.DropDown(button, position));
        EXPECT_EQ(button.mapFromGlobal(menu.pos()), corner);
        menu.close();
    }
}
