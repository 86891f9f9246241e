// Turns the program's SVG pictures into pixels that are sharp at the screen's scale factor.
#pragma once

#include <QCursor>
#include <QPixmap>

#include "platform/ui/Color.h"

// The picture stretched to the size, which is in device-independent pixels. Recent results are cached.
QPixmap SvgPixmap(const QString& fileName, QSize size, qreal scaleFactor);
// The same at the highest scale factor among the screens.
QPixmap SvgPixmap(const QString& fileName, QSize size);

// A cursor of 32 by 32 pixels.
QCursor SvgCursor(const QString& fileName, QPoint hotSpot = {16, 16});

// The look of a disabled glyph: its dark strokes in the shadow colour, over a highlight one pixel right and down.
QPixmap Embossed(const QPixmap& glyph, TColor highlight = clBtnHighlight, TColor shadow = clBtnShadow);

// The bitmap with the pixels of one colour made transparent: clDefault means the colour of its bottom-left pixel,
// clNone no colour.
QPixmap WithTransparentColor(const QPixmap& bitmap, TColor transparent);
