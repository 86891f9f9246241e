// The library's small numeric and drawing routines and its shared pictures.
#pragma once

#include <cmath>
#include <utility>

#include <QCursor>
#include <QRect>

#include "platform/core/Alignment.h"
#include "platform/ui/Color.h"

class QPainter;
class QWidget;
class TImageList;

namespace vela {

inline void Swap(int& a, int& b) {
    std::swap(a, b);
}

inline int Max(int a, int b) {
    return a > b ? a : b;
}

// To the nearest integer; halves go away from zero, so that 2.5 gives 3 and -2.5 gives -3.
inline int Round(double value) {
    return int(std::lround(value));
}

// The top of something of that height, or the left of something of that width, in the middle of the rectangle.
int CenterVertically(const QRect& rect, int height);
int CenterHorizontally(const QRect& rect, int width);

// From the top of the rectangle, with the painter's pen; an ampersand underlines the next character.
void DrawTextInRect(QPainter& painter, const QString& text, const QRect& rect, TAlignment alignment,
                    bool wordBreak = true);

// The button-face colour for no control.
TColor ControlColor(const QWidget* control);
// The colour of the control's parent, or its own when it has none.
TColor ParentColor(const QWidget& control);

// The arrow when there is no cursor of that name.
QCursor LoadNamedCursor(const QString& name);
// The pointing hand of the library's buttons.
QCursor PointCursor();

// The signs of edit buttons, 14 by 12 pixels: an arrow down and an ellipsis.
const TImageList& EditButtonImages();

}  // namespace vela
