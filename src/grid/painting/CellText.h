// Draws the texts and pictures of cells, titles and footers. The text has the painter's font and the colour of its pen;
// nothing is drawn outside the rectangle.
#pragma once

#include <vector>

#include <QFont>
#include <QRect>
#include <QStringList>

#include "platform/core/Alignment.h"

class QPainter;
class QPixmap;
class TImageList;

namespace grid {

enum class TTextLayout { Top, Center, Bottom };

struct TTextFormat {
    // The distance from the edges.
    int dx = 0;
    int dy = 0;
    TAlignment alignment = taLeftJustify;
    TTextLayout layout = TTextLayout::Top;
    bool wordWrap = false;
    bool endEllipsis = false;
    // Further room beside wrapped text.
    int leftMargin = 0;
    int rightMargin = 0;
    bool rightToLeft = false;
    // Fills the rectangle with the painter's brush first.
    bool fillRect = false;
};

struct TTextLine {
    QString text;
    QRect rect;
};

int TextPixelWidth(const QFont& font, const QString& text);
// The text if it fits, else as much of its beginning as fits with "..." after it.
QString ShortenText(const QString& text, const QFont& font, int maxWidth);
// Broken between words and at line ends. A word that is too long makes it wider than `width`; an empty text is one
// line.
QSize WrappedTextSize(const QFont& font, const QString& text, int width);
// With what the last letter of an italic text leans over.
int VerticalTextLength(const QFont& font, const QString& text);

// Where DrawCellText puts the lines. A single line stands `dy` below the top whatever the layout.
std::vector<TTextLine> LayOutCellText(const QFont& font, const QRect& rect, const QString& text,
                                      const TTextFormat& format);
void DrawCellText(QPainter& painter, const QRect& rect, const QString& text, const TTextFormat& format);
// Draws the first `length` characters once more, over the painter's brush.
void DrawCellTextPrefix(QPainter& painter, const QRect& rect, const QString& text, int length,
                        const TTextFormat& format);
// One line that runs upwards. The layout places it across the cell (Top is left); left alignment hangs it from the top,
// right alignment stands it on the bottom.
void DrawVerticalText(QPainter& painter, const QRect& rect, const QString& text, const TTextFormat& format);

// Centred between top and bottom.
void DrawCellImage(QPainter& painter, const QRect& rect, const QPixmap& picture, TAlignment alignment, int offset = 0);
void DrawCellImage(QPainter& painter, const QRect& rect, const TImageList& images, int index, TAlignment alignment,
                   int offset = 0);

}  // namespace grid
