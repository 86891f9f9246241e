// The looks of the library's buttons, in the steps between which their paint events come.
#pragma once

#include <QPixmap>
#include <QRect>

#include "platform/ui/Color.h"
#include "platform/ui/buttons/ButtonLayout.h"

class QFontMetrics;
class QPainter;

namespace vela {

struct TButtonLook {
    QRect bounds;
    TColor color = clBtnFace;
    TColor backColor = clBtnFace;
    QString caption;
    TColor captionColor = clWindowText;
    QPixmap glyph;
    QSize glyphSize{0, 0};
    TButtonLayout layout = blGlyphLeft;
    int margin = AutomaticGap;
    int spacing = 1;
    bool dropDownMark = false;

    bool enabled = true;
    bool flat = false;
    bool mouseOver = false;
    // Held by the mouse or a key.
    bool isDown = false;
    // Held, or shown as if it were.
    bool pressed = false;
    // Has the keyboard.
    bool isDefault = false;
    // Is the form's active control, also while another window has the keyboard.
    bool focused = false;
    bool drawFocus = true;
};

// Room enough for the contents, within the focus marks.
QSize ButtonSize(const QFontMetrics& metrics, const TButtonLook& look);

// Returns the area for the contents.
QRect DrawRectangularFace(QPainter& painter, const TButtonLook& look);
// The glyph, the caption and the drop-down mark.
void DrawContents(QPainter& painter, const QRect& area, const TButtonLook& look);

// The face and the caption.
void DrawEllipticButton(QPainter& painter, const TButtonLook& look);
void DrawEllipticFocus(QPainter& painter, const TButtonLook& look);

// The look of the base button, whose glyph is an image and its mask side by side.
void DrawPlainButton(QPainter& painter, const TButtonLook& look);
void DrawPlainFocus(QPainter& painter, const TButtonLook& look);

}  // namespace vela
