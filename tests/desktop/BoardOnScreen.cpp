#include "desktop/BoardOnScreen.h"

#include <algorithm>
#include <utility>

#include <QPainter>

#include "board/BoardPictures.h"
#include "engine/Board.h"
#include "engine/Squares.h"
#include "platform/ui/ImageList.h"

namespace {

const QRgb BorderColor = qRgb(128, 64, 0);
// From the first pixel of that colour, which lies inside the two bevels, to the squares.
constexpr int BorderWidth = 18;
constexpr int ShortestBorder = 200;

bool LookAlike(const QImage& seen, const QImage& picture) {
    constexpr int Tolerance = 8;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (qAbs(qGray(seen.pixel(x, y)) - qGray(picture.pixel(x, y))) > Tolerance)
                return false;
        }
    }
    return true;
}

// Every dark square that a board of that size can show, with its digit.
QList<std::pair<QChar, QImage>> KnownSquares(int size) {
    QList<std::pair<QChar, QImage>> squares;
    QObject owner;
    for (const TPieceStyle style : {TPieceStyle::Side, TPieceStyle::Top, TPieceStyle::Classic}) {
        const TImageList& images = *CreateBoardImages(style, size, owner);
        for (int digit = 0; digit <= 4; ++digit) {
            QImage picture(size, size, QImage::Format_RGB32);
            QPainter painter(&picture);
            images.Draw(painter, {}, int(TBoardImage::DarkSquare));
            images.Draw(painter, {}, digit - 1);
            painter.end();
            squares.emplace_back(QChar('0' + digit), picture);
        }
    }
    return squares;
}

}  // namespace

TBoardOnScreen::TBoardOnScreen(QImage screen, int scale) : screen_(std::move(screen)) {
    for (int y = 0; y < screen_.height(); ++y) {
        for (int x = 0, run = 0; x < screen_.width(); ++x) {
            if (screen_.pixel(x, y) == BorderColor) {
                ++run;
            } else if (const int length = std::exchange(run, 0); length >= ShortestBorder * scale) {
                const int border = BorderWidth * scale;
                corner_ = QPoint(x - length + border, y + border);
                squareSize_ = (length - 2 * border) / 8;
                return;
            }
        }
    }
}

QPoint TBoardOnScreen::Middle(const QString& square) const {
    return SquareRect(ParseCellName(square.toStdString())).center();
}

QString TBoardOnScreen::Squares() const {
    if (squareSize_ == 0)
        return {};
    const auto known = KnownSquares(squareSize_);
    QString digits;
    for (const int cell : PlayableCells) {
        const QImage seen = screen_.copy(SquareRect(cell));
        const auto found = std::ranges::find_if(known, [&](const auto& one) { return LookAlike(seen, one.second); });
        digits += found == known.end() ? '?' : found->first;
    }
    return digits;
}

QRect TBoardOnScreen::SquareRect(int cell) const {
    const TColRow at = CellToColRow(cell, false);
    return {corner_ + QPoint(at.Col - 1, at.Row - 1) * squareSize_, QSize(squareSize_, squareSize_)};
}
