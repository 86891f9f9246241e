#include "board/BoardView.h"

#include <QPainter>

#include "platform/ui/Drawing.h"

namespace {

constexpr int GripSize = 13;

TBoardImage ImageOf(TCellCode piece) {
    using enum TBoardImage;
    if (BelongsTo(piece, TSide::White)) {
        return IsKing(piece) ? WhiteKing : WhiteMan;
    }
    return IsKing(piece) ? BlackKing : BlackMan;
}

// The outline, one pixel wide, lies just inside the inset.
void DrawEllipse(QPainter& painter, const QRect& square, int inset) {
    const qreal edge = inset + 0.5;
    painter.drawEllipse(QRectF(square).adjusted(edge, edge, -edge, -edge));
}

}  // namespace

QRect TBoardView::SquareRect(TColRow square) const {
    return {(square.Col - 1) * FieldLen + NoteWidth, (square.Row - 1) * FieldLen + NoteWidth, FieldLen, FieldLen};
}

int TBoardView::CellAt(QPoint point) const {
    return PointToCell(point.x() - NoteWidth, point.y() - NoteWidth, FieldLen, Invert);
}

bool TBoardView::PointInBoard(QPoint point) const {
    const auto inside = [this](int at) { return at > NoteWidth && at < 8 * FieldLen + NoteWidth; };
    return inside(point.x()) && inside(point.y());
}

QRect TBoardView::GripRect(QSize control) const {
    return {control.width() - NoteWidth - GripSize, control.height() - NoteWidth - GripSize, GripSize, GripSize};
}

void TBoardView::DrawNotation(QPainter& painter, const TFont& font, int controlWidth) const {
    painter.setFont(font.ToQFont());
    painter.setPen(font.Color().ToQColor());
    const QFontMetrics metrics = painter.fontMetrics();
    const auto draw = [&](int left, int top, QChar label) { painter.drawText(left, top + metrics.ascent(), label); };
    const int farMargin = controlWidth - NoteWidth;
    for (int i = 0; i < 8; ++i) {
        const int middle = i * FieldLen + NoteWidth + FieldLen / 2;

        const QChar rank(Invert ? '1' + i : '8' - i);
        const int rankLeft = (NoteWidth - metrics.horizontalAdvance(rank)) / 2;
        draw(rankLeft, middle - metrics.height() / 2, rank);
        draw(rankLeft + farMargin, middle - metrics.height() / 2, rank);

        const QChar file(Invert ? 'H' - i : 'A' + i);
        const int fileLeft = middle - metrics.horizontalAdvance(file) / 2;
        draw(fileLeft, (NoteWidth - metrics.height()) / 2, file);
        draw(fileLeft, NoteWidth / 6 + farMargin, file);
    }
}

void TBoardView::DrawLightSquare(QPainter& painter, const QRect& rect) const {
    DrawGround(painter, TBoardImage::LightSquare, WhiteFieldColor, rect);
}

void TBoardView::DrawDarkSquare(QPainter& painter, TCellCode piece, const QRect& rect) const {
    DrawGround(painter, TBoardImage::DarkSquare, BlackFieldColor, rect);
    if (IsPiece(piece) && !DrawImage(painter, ImageOf(piece), rect)) {
        DrawDisc(painter, piece, rect);
    }
}

void TBoardView::DrawFrame(QPainter& painter, const QRect& control) const {
    const int inset = NoteWidth - 2;
    QRect frame = control.adjusted(inset, inset, -inset, -inset);
    Frame3D(painter, frame, RectColor, RectColor);
}

void TBoardView::DrawGrip(QPainter& painter, QPoint corner) {
    // Three ridges, each a lit diagonal, two shaded ones and a gap.
    for (int line = 0; line < GripSize - 2; ++line) {
        if (line % 4 == 3) {
            continue;
        }
        const QColor color = (line % 4 == 0 ? clBtnHighlight : clBtnShadow).ToQColor();
        for (QPoint at = corner + QPoint(line - GripSize, -2); at.x() < corner.x() - 1; at += QPoint(1, -1)) {
            painter.fillRect(QRect(at, QSize(1, 1)), color);
        }
    }
}

bool TBoardView::DrawImage(QPainter& painter, TBoardImage image, const QRect& rect) const {
    const int index = static_cast<int>(image);
    if (!ImageList || !ImageList->Holds(index)) {
        return false;
    }
    ImageList->Draw(painter, rect.topLeft(), index);
    return true;
}

void TBoardView::DrawGround(QPainter& painter, TBoardImage image, TColor color, const QRect& rect) const {
    if (UseColorField || !DrawImage(painter, image, rect)) {
        painter.fillRect(rect, color.ToQColor());
    }
}

void TBoardView::DrawDisc(QPainter& painter, TCellCode piece, const QRect& rect) const {
    const bool white = BelongsTo(piece, TSide::White);
    const QColor own = (white ? WhiteDamColor : BlackDamColor).ToQColor();
    const QColor other = (white ? BlackDamColor : WhiteDamColor).ToQColor();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(other);
    painter.setBrush(own);
    DrawEllipse(painter, rect, 2);
    if (IsKing(piece)) {
        painter.setBrush(other);
        DrawEllipse(painter, rect, FieldLen / 3);
    }
    painter.restore();
}
