// Where the glyph and the caption of an owner-drawn button stand.
#pragma once

#include <QObject>
#include <QRect>

// Known to the meta-object system, so that a button's layout and style are stored and found by their names.
class TButtonLooks {
    Q_GADGET

public:
    enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    Q_ENUM(TButtonLayout)
    enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };
    Q_ENUM(TButtonStyle)
};

using TButtonLayout = TButtonLooks::TButtonLayout;
using enum TButtonLooks::TButtonLayout;
using TButtonStyle = TButtonLooks::TButtonStyle;
using enum TButtonLooks::TButtonStyle;

// As a margin it centres the contents; as a spacing it spreads them evenly.
inline constexpr int AutomaticGap = -1;

struct TButtonContents {
    QRect glyph;
    QRect caption;
};

// The margin lies between the glyph and the edge on its side, the spacing between the glyph and the caption. Across
// that direction both are centred. A missing glyph or caption has the size 0 x 0.
TButtonContents LayOutButton(const QRect& area, QSize glyph, QSize caption, TButtonLayout layout, int margin,
                             int spacing);
