// The look that the main window gives its board: the colours of a first start, and the nine sets of pictures.
#pragma once

#include <array>

#include <QRect>

#include "board/BoardPictures.h"

class TpvxBoard;

enum class TBoardSize { Small, Medium, Big };

void SetDefaultLook(TpvxBoard& board);
// Where the board would lie with the largest pictures.
QRect LargestBoardRect(const TpvxBoard& board);
// Puts the board back where it began, if its grip lies where a window of that size cannot show it.
void KeepBoardInReach(TpvxBoard& board, QSize room);

class TPieceImages {
public:
    // The lists belong to the form, where the settings file finds them by their names.
    explicit TPieceImages(QObject& form);

    TImageList* List(TPieceStyle style, TBoardSize size) const { return lists_[int(style)][int(size)]; }

private:
    std::array<std::array<TImageList*, 3>, 3> lists_{};
};
