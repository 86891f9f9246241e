// Finds the board in a picture of the screen and reads its position. The board must have its usual colour and be
// wholly in sight.
#pragma once

#include <QImage>
#include <QString>

class TBoardOnScreen {
public:
    // The scale factor of the program that shows the board.
    explicit TBoardOnScreen(QImage screen, int scale = 1);

    // 0 when there is no board.
    int SquareSize() const { return squareSize_; }
    // The top left corner of the squares.
    QPoint Corner() const { return corner_; }
    // These two take white to be at the bottom.
    QPoint Middle(const QString& square) const;
    // The 32 digits of a position string, with "?" for a square that shows something else.
    QString Squares() const;

private:
    QRect SquareRect(int cell) const;

    QImage screen_;
    QPoint corner_;  // Of the squares.
    int squareSize_ = 0;
};
