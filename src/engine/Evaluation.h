// The value of a quiet position, positive when it is good for white.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/Board.h"
#include "engine/MoveGen.h"

constexpr int WinValue = 500'000;

// Left is the files a to d, right the files e to h; only men have a square value and a flank.
struct TPositionFeatures {
    int WhiteMen = 0;
    int WhiteKings = 0;
    int BlackMen = 0;
    int BlackKings = 0;
    int WhiteSquareValue = 0;
    int BlackSquareValue = 0;
    int WhiteRight = 0;
    int WhiteLeft = 0;
    int BlackLeft = 0;
    int BlackRight = 0;
};

struct TPositionScan {
    TCaptureTest Captures;
    TPositionFeatures Features;
};

TPositionScan ScanPosition(const TBoardCells& board, TSide side);

// How many plain moves each side had along the line being searched; 0 until recorded.
struct TMobility {
    int WhiteFirstMobility = 0;
    int WhiteLastMobility = 0;
    int BlackFirstMobility = 0;
    int BlackLastMobility = 0;

    void Record(TSide side, int moveCount) {
        auto& first = side == TSide::White ? WhiteFirstMobility : BlackFirstMobility;
        auto& last = side == TSide::White ? WhiteLastMobility : BlackLastMobility;
        (first == 0 ? first : last) = moveCount;
    }
};

// The features boiled down to what the value needs: their weighted sum, and by how many men each side leans to the
// right. All three are sums over the pieces and share one word, so the search follows a piece with one addition.
class TFeatureSum {
public:
    constexpr TFeatureSum() = default;

    constexpr explicit TFeatureSum(const TPositionFeatures& f) {
        const std::int64_t weighted = ManWeight * (f.WhiteMen - f.BlackMen) +
                                      KingWeight * (f.WhiteKings - f.BlackKings) +
                                      SquareWeight * (f.WhiteSquareValue - f.BlackSquareValue) +
                                      FlankWeight * (f.WhiteRight - f.BlackLeft + f.WhiteLeft - f.BlackRight);
        packed_ = (weighted << 16) + ((f.WhiteRight - f.WhiteLeft) << 8) + (f.BlackRight - f.BlackLeft);
    }

    void Add(TSide side, bool king, int cell) { packed_ += OfPiece[side == TSide::Black][king][cell].packed_; }
    void Remove(TSide side, bool king, int cell) { packed_ -= OfPiece[side == TSide::Black][king][cell].packed_; }

    int Value(const TMobility& m) const {
        // With 128 added to each lean, a negative one no longer borrows from the field above it.
        const std::int64_t fields = packed_ + 0x8080;
        const int whiteLean = static_cast<int>(fields >> 8 & 0xFF) - 128;
        const int blackLean = static_cast<int>(fields & 0xFF) - 128;
        const int mobility =
            (m.WhiteLastMobility - m.WhiteFirstMobility) - (m.BlackLastMobility - m.BlackFirstMobility);
        return static_cast<int>(fields >> 16) + FlankWeight * (std::abs(blackLean) - std::abs(whiteLean)) +
               MobilityWeight * mobility;
    }

private:
    static constexpr int ManWeight = 1000;
    static constexpr int KingWeight = 2500;
    static constexpr int SquareWeight = 7;
    static constexpr int FlankWeight = 13;
    static constexpr int MobilityWeight = 14;

    // By colour, kind and cell.
    using TPieceTable = std::array<std::array<std::array<TFeatureSum, LastCell + 1>, 2>, 2>;
    static const TPieceTable OfPiece;

    std::int64_t packed_ = 0;
};

// The value at the end of a line, where the side to move has no capture.
inline int EvaluateLeaf(TFeatureSum features, TSide side, bool sideHasPieces, const TMobility& mobility) {
    if (!sideHasPieces) {
        return side == TSide::White ? -WinValue : WinValue;
    }
    return features.Value(mobility);
}
