// The frames that the owner-drawn controls have in common. Lines are filled rectangles, so they stay sharp at any
// scale.
#pragma once

#include <QPainter>
#include <QRect>

#include "platform/ui/Color.h"

// Draws a frame just inside the rectangle and shrinks the rectangle to what lies within it.
void Frame3D(QPainter& painter, QRect& rect, TColor topLeft, TColor bottomRight, int width = 1);

// A dotted outline, visible on any background.
void DrawFocusRect(QPainter& painter, const QRect& rect);
