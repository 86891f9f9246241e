#include "grid/painting/CellText.h"

#include <algorithm>
#include <climits>

#include <QFontMetrics>
#include <QPainter>
#include <QScopeGuard>
#include <QTextLayout>

#include "platform/ui/ImageList.h"

namespace grid {

namespace {

constexpr QLatin1StringView Ellipsis("...");
constexpr int RightGap = 3;
constexpr int TabColumns = 8;

// Restores the painter when the result goes.
[[nodiscard]] auto Prepare(QPainter& painter, const QRect& rect, const TTextFormat& format = {}) {
    painter.save();
    painter.setClipRect(rect, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setLayoutDirection(format.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (format.fillRect)
        painter.fillRect(rect, painter.brush());
    return qScopeGuard([&painter] { painter.restore(); });
}

QString OnOneLine(QString text) {
    return text.replace("\r\n", " ").replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
}

QString ExpandTabs(QString line) {
    for (qsizetype tab; (tab = line.indexOf(u'\t')) >= 0;)
        line.replace(tab, 1, QString(TabColumns - tab % TabColumns, u' '));
    return line;
}

// The lines keep the blanks at which they were broken.
QStringList WrapLines(const QFont& font, QString text, int width, qsizetype maxLines) {
    QStringList lines;
    for (const QString& paragraph : text.replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n')) {
        if (lines.size() >= maxLines)
            break;
        QTextLayout layout(ExpandTabs(paragraph), font);
        layout.beginLayout();
        for (QTextLine line; lines.size() < maxLines && (line = layout.createLine()).isValid();) {
            line.setLineWidth(std::max(width, 1));
            lines.append(layout.text().mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

QString WithoutTrailingBlanks(QString line) {
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

// The longest beginning shorter than `limit` characters that fits with the ellipsis.
QString CutWithEllipsis(const QString& text, qsizetype limit, const QFont& font, int maxWidth) {
    qsizetype fits = 0;
    while (limit - fits > 1) {
        const qsizetype middle = (fits + limit) / 2;
        (TextPixelWidth(font, text.left(middle) + Ellipsis) <= maxWidth ? fits : limit) = middle;
    }
    if (fits > 0 && text[fits - 1].isHighSurrogate())
        --fits;
    return text.left(fits) + Ellipsis;
}

int AlignedLeft(const QRect& rect, int width, TAlignment alignment) {
    if (alignment == taCenter)
        return rect.left() + rect.width() / 2 - width / 2;
    return alignment == taLeftJustify ? rect.left() : rect.left() + rect.width() - width;
}

TTextLine LayOutSingleLine(const QFont& font, const QRect& rect, const QString& text, const TTextFormat& format) {
    const int inset = format.alignment == taLeftJustify ? format.dx : format.alignment == taCenter ? 0 : -RightGap;
    QString line = OnOneLine(text);
    if (format.endEllipsis)
        line = ShortenText(line, font, rect.width() - format.dx);
    const int width = TextPixelWidth(font, line);
    return {line, QRect(AlignedLeft(rect, width, format.alignment) + inset, rect.top() + format.dy, width,
                        QFontMetrics(font).height())};
}

void DrawLine(QPainter& painter, const TTextLine& line) {
    painter.drawText(line.rect.left(), line.rect.top() + painter.fontMetrics().ascent(), line.text);
}

}  // namespace

int TextPixelWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

QString ShortenText(const QString& text, const QFont& font, int maxWidth) {
    return text.isEmpty() || TextPixelWidth(font, text) <= maxWidth
               ? text
               : CutWithEllipsis(text, text.size(), font, maxWidth);
}

QSize WrappedTextSize(const QFont& font, const QString& text, int width) {
    const QStringList lines = WrapLines(font, text, width, INT_MAX);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, TextPixelWidth(font, WithoutTrailingBlanks(line)));
    return {widest, int(lines.size()) * QFontMetrics(font).height()};
}

int VerticalTextLength(const QFont& font, const QString& text) {
    const int lean = font.italic() && !text.isEmpty() ? -QFontMetrics(font).rightBearing(text.back()) : 0;
    return TextPixelWidth(font, OnOneLine(text)) + std::max(lean, 0);
}

std::vector<TTextLine> LayOutCellText(const QFont& font, const QRect& rect, const QString& text,
                                      const TTextFormat& format) {
    if (!format.wordWrap)
        return {LayOutSingleLine(font, rect, text, format)};

    const QRect area =
        rect.adjusted(format.dx + format.leftMargin, format.dy, -format.dx - format.rightMargin, -format.dy);
    const int pitch = QFontMetrics(font).height();
    // A line counts as having room down to the cell's edge; one more is needed to tell that the text goes on.
    const int room = std::max((rect.height() - format.dy) / pitch, 1);
    QStringList texts = WrapLines(font, text, area.width(), room + 1);
    const bool goesOn = format.endEllipsis && texts.size() > room;
    if (goesOn)
        texts.removeLast();

    const int spare = std::max(area.height() - int(texts.size()) * pitch, 0);
    int top = area.top() + (format.layout == TTextLayout::Top      ? 0
                            : format.layout == TTextLayout::Center ? spare / 2
                                                                   : spare);
    std::vector<TTextLine> lines;
    for (qsizetype index = 0; index < texts.size(); ++index, top += pitch) {
        QString line = WithoutTrailingBlanks(texts[index]);
        if (goesOn && index == texts.size() - 1)
            line = CutWithEllipsis(line, line.size() + 1, font, area.width());
        else if (format.endEllipsis)
            line = ShortenText(line, font, area.width());
        const int width = TextPixelWidth(font, line);
        lines.push_back({line, QRect(AlignedLeft(area, width, format.alignment), top, width, pitch)});
    }
    return lines;
}

void DrawCellText(QPainter& painter, const QRect& rect, const QString& text, const TTextFormat& format) {
    if (rect.isEmpty() || (text.isEmpty() && !format.fillRect))
        return;
    const auto prepared = Prepare(painter, rect, format);
    for (const TTextLine& line : LayOutCellText(painter.font(), rect, text, format))
        DrawLine(painter, line);
}

void DrawCellTextPrefix(QPainter& painter, const QRect& rect, const QString& text, int length,
                        const TTextFormat& format) {
    const auto prepared = Prepare(painter, rect, format);
    for (TTextLine line : LayOutCellText(painter.font(), rect, text, format)) {
        if (length <= 0)
            break;
        const qsizetype whole = line.text.size();
        line.text.truncate(length);
        line.rect.setWidth(TextPixelWidth(painter.font(), line.text));
        painter.fillRect(line.rect, painter.brush());
        DrawLine(painter, line);
        // The blank at which the line was broken counts too.
        length -= int(whole) + 1;
    }
}

void DrawVerticalText(QPainter& painter, const QRect& rect, const QString& text, const TTextFormat& format) {
    const auto prepared = Prepare(painter, rect, format);
    const int length = VerticalTextLength(painter.font(), text);
    const int spare = rect.width() - painter.fontMetrics().height();
    const int left = format.layout == TTextLayout::Top      ? format.dx
                     : format.layout == TTextLayout::Center ? spare / 2
                                                            : spare;
    const int start = format.alignment == taLeftJustify ? length + format.dy
                      : format.alignment == taCenter    ? (rect.height() + length) / 2
                                                        : rect.height() - format.dy;
    painter.translate(rect.left() + left, rect.top() + start);
    painter.rotate(-90);
    DrawLine(painter, {OnOneLine(text), QRect()});
}

void DrawCellImage(QPainter& painter, const QRect& rect, const QPixmap& picture, TAlignment alignment, int offset) {
    const auto prepared = Prepare(painter, rect);
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(AlignedLeft(rect, size.width(), alignment) + offset,
                       rect.top() + (rect.height() - size.height()) / 2, picture);
}

void DrawCellImage(QPainter& painter, const QRect& rect, const TImageList& images, int index, TAlignment alignment,
                   int offset) {
    if (images.Holds(index))
        DrawCellImage(painter, rect, images.Image(index, painter.device()->devicePixelRatioF()), alignment, offset);
}

}  // namespace grid
