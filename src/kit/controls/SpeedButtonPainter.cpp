#include "kit/controls/SpeedButtonPainter.h"

#include <algorithm>

#include <QPainter>
#include <QWidget>

#include "platform/ui/Drawing.h"
#include "platform/ui/buttons/Caption.h"
#include "platform/ui/buttons/DropDownMenu.h"

namespace kit {

namespace {

constexpr int FrameWidth = 2;
// The room that the drop-down mark takes, and its distance from what it follows.
constexpr int MarkRoomAfterCaption = 9;
constexpr int MarkGapAfterCaption = 3;
constexpr int MarkRoomAfterGlyph = 6;
constexpr int MarkGapAfterGlyph = 1;

bool IsSunken(const TSpeedButtonLook& look) {
    return look.state == TGlyphState::Down || look.state == TGlyphState::Exclusive;
}

bool IsInRow(const TSpeedButtonLook& look) {
    return look.layout == blGlyphLeft || look.layout == blGlyphRight;
}

bool MarkFollowsGlyph(const TSpeedButtonLook& look) {
    return !look.glyphSize.isEmpty() && look.layout != blGlyphLeft;
}

void DrawRaisedFrame(QPainter& painter, QRect& rect, const TSpeedButtonLook& look) {
    if (look.newStyle) {
        if (!look.flat)
            Frame3D(painter, rect, clBtnHighlight, clWindowFrame);
        Frame3D(painter, rect, look.flat ? clBtnHighlight : clBtnFace, clBtnShadow);
    } else if (look.flat) {
        Frame3D(painter, rect, clBtnHighlight, clWindowFrame);
    } else {
        Frame3D(painter, rect, clWindowFrame, clWindowFrame);
        Frame3D(painter, rect, clBtnHighlight, clBtnShadow);
    }
}

void DrawSunkenFrame(QPainter& painter, QRect& rect, const TSpeedButtonLook& look) {
    Frame3D(painter, rect, clWindowFrame, look.newStyle || look.flat ? clBtnHighlight : clWindowFrame);
    if (!look.flat)
        Frame3D(painter, rect, clBtnShadow, look.newStyle ? clBtnFace : clNone);
}

// Returns the area that is left for the contents.
QRect DrawFace(QPainter& painter, const QRect& bounds, const TSpeedButtonLook& look) {
    if (!look.transparent)
        painter.fillRect(bounds, clBtnFace.ToQColor());

    QRect inside = bounds;
    if (look.resting && look.state != TGlyphState::Exclusive)
        inside.adjust(1, 1, -1, -1);
    else if (IsSunken(look))
        DrawSunkenFrame(painter, inside, look);
    else
        DrawRaisedFrame(painter, inside, look);
    inside.adjust(1, 1, -1, -1);

    if (look.state == TGlyphState::Exclusive && !look.transparent && (!look.flat || look.resting))
        painter.fillRect(inside, QBrush(clBtnHighlight.ToQColor(), Qt::Dense4Pattern));
    return IsSunken(look) ? inside.translated(1, 1) : inside;
}

// The glyph and the caption, each with the room for the mark when the mark follows it.
struct TExtents {
    QSize glyph;
    QSize caption;
    QSize bareCaption;
};

TExtents Measure(const QFontMetrics& metrics, QSize area, const TSpeedButtonLook& look) {
    TExtents extents{look.glyphSize, QSize(0, 0), QSize(0, 0)};
    const int captionMark = look.dropDownMark && !MarkFollowsGlyph(look) ? MarkRoomAfterCaption : 0;
    if (look.dropDownMark && MarkFollowsGlyph(look))
        extents.glyph.rwidth() += MarkRoomAfterGlyph;

    if (!look.caption.isEmpty()) {
        const int gaps = std::max(look.margin, 0) + (look.glyphSize.isEmpty() ? 0 : std::max(look.spacing, 0));
        const QSize taken = IsInRow(look) ? QSize(extents.glyph.width() + gaps + captionMark, 0)
                                          : QSize(captionMark, extents.glyph.height() + gaps);
        const QSize room = (area - taken).expandedTo({1, 1});
        const QRect text = metrics.boundingRect({{}, room}, look.captionFlags | Qt::TextDontClip, look.caption);
        // One line is shown whole even in a button that is a little too low for it.
        extents.bareCaption = text.size().boundedTo(room.expandedTo({0, metrics.height()}));
    }
    extents.caption = extents.bareCaption + QSize(captionMark, 0);
    return extents;
}

QPoint MarkPosition(const QRect& glyph, const QRect& caption, const QRect& area, const TSpeedButtonLook& look) {
    const auto centredOn = [](const QRect& rect, int x) {
        return QPoint(x, rect.top() + (rect.height() - DropDownMarkSize.height()) / 2);
    };
    if (MarkFollowsGlyph(look))
        return centredOn(glyph, glyph.right() + MarkGapAfterGlyph);
    // In the middle of the button the mark would lie on the glyph.
    if (look.caption.isEmpty() && look.glyphSize.isEmpty())
        return centredOn(area, area.left() + (area.width() - DropDownMarkSize.width()) / 2);
    return centredOn(caption, caption.right() + MarkGapAfterCaption);
}

}  // namespace

void PaintSpeedButton(QPainter& painter, const QRect& bounds, const TSpeedButtonLook& look) {
    const QRect area = DrawFace(painter, bounds, look);
    const TExtents extents = Measure(painter.fontMetrics(), area.size(), look);
    auto [glyph, caption] = LayOutButton(area, extents.glyph, extents.caption, look.layout, look.margin, look.spacing);
    glyph.setSize(look.glyphSize);
    caption.setSize(extents.bareCaption);

    painter.drawPixmap(glyph.topLeft(), look.glyph);
    const bool enabled = look.state != TGlyphState::Disabled;
    DrawCaption(painter, caption, look.captionFlags, look.caption, look.captionColor, enabled);
    if (look.dropDownMark)
        DrawDropDownMark(painter, MarkPosition(glyph, caption, area, look), enabled);
}

QSize SpeedButtonSize(const QFontMetrics& metrics, const TSpeedButtonLook& look) {
    const auto [glyph, caption, bareCaption] = Measure(metrics, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, look);
    const int gaps = std::max(look.margin, 0) + std::max(look.spacing, 0);
    QSize contents = glyph.expandedTo(caption);
    if (IsInRow(look))
        contents.setWidth(glyph.width() + caption.width() + gaps);
    else
        contents.setHeight(glyph.height() + caption.height() + gaps);
    constexpr int Border = FrameWidth + 2;
    return contents.grownBy({Border, Border, Border, Border});
}

}  // namespace kit
