// Draws a speed button from a description of how it looks at the moment.
#pragma once

#include <QFontMetrics>
#include <QString>

#include "platform/ui/Color.h"
#include "platform/ui/buttons/ButtonLayout.h"
#include "platform/ui/buttons/GlyphStrip.h"

class QPainter;

namespace kit {

struct TSpeedButtonLook {
    // Never Inactive: that is told by `resting`.
    TGlyphState state;
    // A flat button away from the mouse.
    bool resting;
    bool flat;
    bool newStyle;
    bool transparent;
    QPixmap glyph;
    QSize glyphSize;
    QString caption;
    int captionFlags;
    TColor captionColor;
    bool dropDownMark;
    TButtonLayout layout;
    int margin;
    int spacing;
};

void PaintSpeedButton(QPainter& painter, const QRect& bounds, const TSpeedButtonLook& look);

// The smallest size that shows the frame and all the contents, the caption unwrapped.
QSize SpeedButtonSize(const QFontMetrics& metrics, const TSpeedButtonLook& look);

}  // namespace kit
