// The strokes and small pictures that all grids draw alike.
#pragma once

#include <QColor>
#include <QRect>

#include "platform/core/Alignment.h"

class QPainter;

// The marks of a data grid's indicator column: current record, being edited, being inserted, selected, and selected
// as well as current.
enum class TIndicator { Arrow, Edit, Insert, MultiDot, MultiArrow };
constexpr QSize IndicatorSize(7, 11);

// Draws a mark in one colour, mirrored for right-to-left reading.
void DrawIndicator(QPainter& painter, QPoint topLeft, TIndicator mark, const QColor& color, bool rightToLeft);

// A one-pixel edge just inside the rectangle, raised or sunken.
void DrawCellEdge(QPainter& painter, QRect rect, bool sunken);

// One line of text in the painter's font and pen, centred in height and 2 pixels from the side that it is aligned to.
// Right-to-left reading swaps the sides. Clipping is left to the painter.
void DrawCellLine(QPainter& painter, const QRect& cell, const QString& text, TAlignment alignment,
                  Qt::LayoutDirection direction);
