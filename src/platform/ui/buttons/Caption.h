// The caption of an owner-drawn control, enabled or not. The flags are those of QPainter::drawText.
#pragma once

#include <QRect>
#include <QString>

#include "platform/ui/Color.h"

class QPainter;

// The disabled look: the text in the shadow colour, over a highlight one pixel right and down.
void DrawEmbossedText(QPainter& painter, const QRect& rect, int flags, const QString& text,
                      TColor highlight = clBtnHighlight, TColor shadow = clBtnShadow);

// In the colour when enabled, otherwise embossed.
void DrawCaption(QPainter& painter, const QRect& rect, int flags, const QString& text, TColor color, bool enabled);
