// How the board looks: where its squares lie, and how each part of it is drawn.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>

#include "board/BoardPictures.h"
#include "engine/Board.h"
#include "engine/Squares.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"

class QPainter;

struct TBoardView {
    TColor WhiteDamColor = clWindow;
    TColor BlackDamColor = clBlack;
    TColor WhiteFieldColor = clSilver;
    TColor BlackFieldColor = clBtnShadow;
    TColor RectColor = clBlack;
    QPointer<TImageList> ImageList;
    int FieldLen = 30;
    int NoteWidth = 20;
    bool UseColorField = false;
    bool ShowNotation = true;
    bool ShowRect = true;
    bool ShowSizeGrip = true;
    bool Invert = false;

    QRect SquareRect(TColRow square) const;
    QRect CellRect(int cell) const { return SquareRect(CellToColRow(cell, Invert)); }
    // 0 unless the point is on a dark square.
    int CellAt(QPoint point) const;
    // Strictly inside the squares.
    bool PointInBoard(QPoint point) const;
    QRect GripRect(QSize control) const;

    void DrawNotation(QPainter& painter, const TFont& font, int controlWidth) const;
    void DrawLightSquare(QPainter& painter, const QRect& rect) const;
    void DrawDarkSquare(QPainter& painter, TCellCode piece, const QRect& rect) const;
    void DrawFrame(QPainter& painter, const QRect& control) const;
    // `corner` is just beyond the grip's bottom right pixel.
    static void DrawGrip(QPainter& painter, QPoint corner);

private:
    bool DrawImage(QPainter& painter, TBoardImage image, const QRect& rect) const;
    void DrawGround(QPainter& painter, TBoardImage image, TColor color, const QRect& rect) const;
    void DrawDisc(QPainter& painter, TCellCode piece, const QRect& rect) const;
};
