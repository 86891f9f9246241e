// Where the glyph and the caption of an owner-drawn button stand.
#pragma once

#include <QRect>

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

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
