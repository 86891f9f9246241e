#include "app/BoardLook.h"

#include "app/MarkFonts.h"
#include "board/pvxRus.h"
#include "platform/ui/ImageList.h"

namespace {

constexpr QPoint FirstCorner(8, 40);

// By TBoardSize, and by TPieceStyle before that.
constexpr std::array SquareSizes = {30, 40, 50};
constexpr const char* ListNames[3][3] = {
    {"imlSmall3D", "imlMid3D", "imlBig3D"},
    {"imlSmall2D", "imlMid2D", "imlBig2D"},
    {"imlClassicSmall", "imlClassicMed", "imlClassicBig"},
};

TFont BoardFont(TColor color) {
    return {"Bookman Old Style", -11, fsBold, color, RUSSIAN_CHARSET};
}

void PutInFirstCorner(TpvxBoard& board) {
    board.SetLeft(FirstCorner.x());
    board.SetTop(FirstCorner.y());
}

}  // namespace

void SetDefaultLook(TpvxBoard& board) {
    PutInFirstCorner(board);
    board.resize(169, 169);
    board.SetFieldLen(16);
    board.SetBevelInner(bvRaised);
    board.SetColor(TColor(16512));
    board.SetHighLightColor(TColor(25284));
    board.SetShadowColor(TColor(10321));
    board.SetRectColor(TColor(9094655));
    board.SetFont(BoardFont(TColor(8700415)));
    board.SetUndoDelay(500);
    for (const TMarkFont& mark : MarkFonts)
        mark.Of(board) = BoardFont(mark.DefaultColor);
}

QRect LargestBoardRect(const TpvxBoard& board) {
    const int growth = 8 * qMax(SquareSizes.back() - board.FieldLen(), 0);
    return board.geometry().adjusted(0, 0, growth, growth);
}

void KeepBoardInReach(TpvxBoard& board, QSize room) {
    const QPoint grip = board.geometry().bottomRight() - QPoint(board.NoteWidth(), board.NoteWidth());
    // The board is dragged by any point of its grip, so a part of that may well hang over the edge.
    constexpr int GripSize = 13;
    if (!QRect(QPoint(), room + QSize(GripSize, GripSize)).contains(grip))
        PutInFirstCorner(board);
    // Nor may its top hide under the tool bar, where nothing can take hold of it.
    board.move(qMax(board.x(), 0), qMax(board.y(), 0));
}

TPieceImages::TPieceImages(QObject& form) {
    for (std::size_t style = 0; style < lists_.size(); ++style) {
        for (std::size_t size = 0; size < SquareSizes.size(); ++size) {
            lists_[style][size] = CreateBoardImages(TPieceStyle(style), SquareSizes[size], form);
            lists_[style][size]->setObjectName(ListNames[style][size]);
        }
    }
}
