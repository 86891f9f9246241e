#include "board/Selection.h"

#include <algorithm>
#include <array>

#include "engine/Notation.h"

void TMoveSelection::Press(const TPosition& position, int cell) {
    if (!PieceTaken() && CanPieceMove(position.Cells, cell, position.Side)) {
        selectedCell_ = cell;
    }
}

TMoveList TMoveSelection::Release(const TPosition& position, int cell) {
    if (!PieceTaken()) {
        return {};
    }
    // A second click on the piece's own square asks for a capture that ends there.
    const bool sameSquareClick = cell == targetCell_;
    targetCell_ = cell;
    TMoveList matches = MatchHumanMove(position.Cells, selectedCell_, cell, sameSquareClick, position.Side);
    if (!matches.empty() || cell != selectedCell_) {
        Clear();
    }
    return matches;
}

TCellCode TSetupBrush::Click(TCellCode content) {
    using enum TCellCode;
    if (content == Empty) {
        return setupPiece_;
    }
    static constexpr std::array Cycle = {WhiteMan, WhiteKing, BlackMan, BlackKing, Empty};
    const TCellCode next = *(std::ranges::find(Cycle, content) + 1);
    setupPiece_ = next == Empty ? WhiteMan : next;
    return next;
}
