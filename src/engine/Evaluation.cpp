#include "engine/Evaluation.h"

namespace {

// What a white man is worth on each square, from b8 to g1. For a black man the board is turned round.
constexpr std::array<int, PlayableCells.size()> ManSquareValues = {
    0,  0,  0,  0,   // rank 8
    28, 44, 40, 36,  // rank 7
    24, 34, 32, 20,  // rank 6
    11, 23, 26, 16,  // rank 5
    12, 22, 19, 9,   // rank 4
    7,  18, 20, 12,  // rank 3
    0,  9,  8,  4,   // rank 2
    2,  10, 13, 6,   // rank 1
};

// `square` is an index into PlayableCells.
constexpr void CountPiece(TPositionFeatures& features, TCellCode code, std::size_t square) {
    const bool left = square % 4 < 2;
    if (code == TCellCode::WhiteMan) {
        ++features.WhiteMen;
        features.WhiteSquareValue += ManSquareValues[square];
        ++(left ? features.WhiteLeft : features.WhiteRight);
    } else if (code == TCellCode::BlackMan) {
        ++features.BlackMen;
        features.BlackSquareValue += ManSquareValues[ManSquareValues.size() - 1 - square];
        ++(left ? features.BlackLeft : features.BlackRight);
    } else if (code == TCellCode::WhiteKing) {
        ++features.WhiteKings;
    } else if (code == TCellCode::BlackKing) {
        ++features.BlackKings;
    }
}

}  // namespace

constinit const TFeatureSum::TPieceTable TFeatureSum::OfPiece = [] {
    TPieceTable table{};
    for (const TSide side : {TSide::White, TSide::Black}) {
        for (const bool king : {false, true}) {
            for (std::size_t square = 0; square < PlayableCells.size(); ++square) {
                TPositionFeatures features;
                CountPiece(features, king ? KingOf(side) : ManOf(side), square);
                table[side == TSide::Black][king][PlayableCells[square]] = TFeatureSum(features);
            }
        }
    }
    return table;
}();

TPositionScan ScanPosition(const TBoardCells& board, TSide side) {
    TPositionScan scan{MustCapture(board, side), {}};
    for (std::size_t square = 0; square < PlayableCells.size(); ++square) {
        CountPiece(scan.Features, board[PlayableCells[square]], square);
    }
    return scan;
}
