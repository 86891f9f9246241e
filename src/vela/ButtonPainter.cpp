#include "vela/ButtonPainter.h"

#include <algorithm>

#include <QPainter>

#include "platform/ui/Drawing.h"
#include "platform/ui/buttons/Caption.h"
#include "platform/ui/buttons/DropDownMenu.h"
#include "vela/VeDrawing.h"

namespace vela {

namespace {

constexpr int BevelWidth = 1;
constexpr int MarkGap = 2;
constexpr int CentredLine = int(Qt::AlignCenter) | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip;

QRect Shrunk(const QRect& rect, int by) {
    return rect.adjusted(by, by, -by, -by);
}

void DrawFrame(QPainter& painter, QRect rect, TColor topLeft, TColor bottomRight) {
    Frame3D(painter, rect, topLeft, bottomRight);
}

QSize CaptionSize(const QFontMetrics& metrics, const QString& caption) {
    return caption.isEmpty() ? QSize(0, 0) : metrics.size(Qt::TextShowMnemonic, caption);
}

// A pen is centred on its line, so the outermost pixels of the rectangle lie half a pixel inside it.
QRectF PenPath(const QRect& rect) {
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

void DrawMaskedGlyph(QPainter& painter, const QRect& place, const QPixmap& glyph) {
    const QRect image(0, 0, glyph.width() / 2, glyph.height());
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawPixmap(place, glyph, image.translated(image.width(), 0));
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawPixmap(place, glyph, image);
    painter.restore();
}

}  // namespace

QSize ButtonSize(const QFontMetrics& metrics, const TButtonLook& look) {
    constexpr int Border = 5;
    const QSize caption = CaptionSize(metrics, look.caption);
    const int gaps = std::max(look.margin, 0) + (look.glyphSize.isEmpty() ? 0 : std::max(look.spacing, 0));
    QSize size = caption.expandedTo(look.glyphSize);
    if (look.layout == blGlyphLeft || look.layout == blGlyphRight)
        size.setWidth(look.glyphSize.width() + gaps + caption.width());
    else
        size.setHeight(look.glyphSize.height() + gaps + caption.height());
    // The contents are centred without the mark, so its room is needed on both sides.
    const int side = Border + (look.dropDownMark ? MarkGap + DropDownMarkSize.width() : 0);
    return size.grownBy({side, Border, side, Border});
}

QRect DrawRectangularFace(QPainter& painter, const TButtonLook& look) {
    QRect rect = look.bounds;
    if (look.flat && !look.mouseOver) {
        painter.fillRect(rect, look.backColor.ToQColor());
        return rect;
    }

    painter.fillRect(rect, look.color.ToQColor());
    if ((look.focused || look.isDefault) && look.drawFocus)
        Frame3D(painter, rect, clWindowText, clWindowText);
    if (look.pressed) {
        DrawFrame(painter, rect, clBtnShadow, clBtnHighlight);
    } else if (look.mouseOver) {
        DrawFrame(painter, rect, clBtnHighlight, clWindowText);
        DrawFrame(painter, Shrunk(rect, 1), clNone, clBtnShadow);
    } else {
        DrawFrame(painter, rect, clBtnHighlight, clBtnShadow);
    }
    if (look.focused && look.isDefault && look.drawFocus) {
        rect = Shrunk(rect, 3);
        DrawFocusRect(painter, rect);
    }
    return rect.translated(look.pressed, look.pressed);
}

void DrawContents(QPainter& painter, const QRect& area, const TButtonLook& look) {
    const auto [glyph, caption] = LayOutButton(area, look.glyphSize, CaptionSize(painter.fontMetrics(), look.caption),
                                               look.layout, look.margin, look.spacing);
    painter.drawPixmap(glyph.topLeft(), look.glyph);
    if (look.enabled)
        DrawCaption(painter, caption, CentredLine, look.caption, look.captionColor, true);
    else
        DrawEmbossedText(painter, caption, Qt::TextShowMnemonic | Qt::TextDontClip, look.caption, clWhite, clGray);
    if (look.dropDownMark) {
        const QPoint mark(caption.left() + caption.width() + MarkGap, caption.top() + caption.height() / 2 - 1);
        DrawDropDownMark(painter, mark, look.enabled);
    }
}

void DrawEllipticButton(QPainter& painter, const TButtonLook& look) {
    // The light falls from the top left; the two arcs fade into each other where they meet.
    QLinearGradient arcs(0, 0, 1, 1);
    arcs.setCoordinateMode(QGradient::ObjectBoundingMode);
    arcs.setColorAt(look.pressed ? 0.7 : 0.3, clBtnHighlight.ToQColor());
    arcs.setColorAt(look.pressed ? 0.3 : 0.7, clBtnShadow.ToQColor());
    const QRect outline = Shrunk(look.bounds, 1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(clBtnShadow.ToQColor());
    painter.setBrush(look.color.ToQColor());
    painter.drawEllipse(PenPath(outline));
    painter.setPen(QPen(arcs, 1));
    painter.drawEllipse(PenPath(Shrunk(outline, 1)));
    painter.restore();

    DrawCaption(painter, look.bounds.translated(look.isDown, look.isDown), CentredLine, look.caption, look.captionColor,
                look.enabled);
}

void DrawEllipticFocus(QPainter& painter, const TButtonLook& look) {
    if (!look.isDefault)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The face's colour taken from itself leaves black; unlike an exclusive or, this also suits smoothed dots.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(QPen(look.color.ToQColor(), 1, Qt::DotLine, Qt::FlatCap));
    painter.drawEllipse(PenPath(Shrunk(look.bounds, 4)));
    painter.restore();
}

void DrawPlainButton(QPainter& painter, const TButtonLook& look) {
    painter.fillRect(look.bounds, look.color.ToQColor());
    QRect frame = look.bounds;
    Frame3D(painter, frame, look.isDown ? clWindowFrame : clBtnHighlight, look.isDown ? clBtnHighlight : clWindowFrame);
    Frame3D(painter, frame, look.isDown ? clBtnShadow : clBtnFace, look.isDown ? clBtnFace : clBtnShadow);

    const QRect area = Shrunk(look.bounds, BevelWidth).translated(look.isDown, look.isDown);
    const QSize text(CaptionSize(painter.fontMetrics(), look.caption).width(), painter.fontMetrics().height());
    const QRect glyph({CenterHorizontally(area, look.glyphSize.width() + text.width()),
                       CenterVertically(area, look.glyphSize.height())},
                      look.glyphSize);
    if (!glyph.isEmpty())
        DrawMaskedGlyph(painter, glyph, look.glyph);
    const QRect caption({glyph.left() + glyph.width() + 1, CenterVertically(area, text.height())}, text);
    painter.setPen(look.captionColor.ToQColor());
    DrawTextInRect(painter, look.caption, caption, taLeftJustify, false);
}

void DrawPlainFocus(QPainter& painter, const TButtonLook& look) {
    if (look.isDefault && look.drawFocus)
        DrawFocusRect(painter, Shrunk(look.bounds, 2 + BevelWidth).translated(-look.isDown, -look.isDown));
}

}  // namespace vela
