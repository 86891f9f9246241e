#include "engine/RootSearch.h"

#include <cassert>
#include <utility>

#include "engine/MoveGen.h"

namespace {

// Beyond every value, so the first move searched always becomes the best one.
constexpr int Infinity = 1'000'000;

int CompareRootScores(const TRootItem& first, const TRootItem& second) {
    return first.Score - second.Score;
}

// Not std::sort: most scores are equal bounds, and the order in which they end up decides between equally good moves,
// so it must not vary with the standard library.
void SortByScore(std::vector<TRootItem>& items, int left, int right) {
    while (left < right) {
        const TRootItem pivot = items[(left + right) / 2];
        int low = left;
        int high = right;
        while (low <= high) {
            while (CompareRootScores(items[low], pivot) < 0) {
                ++low;
            }
            while (CompareRootScores(items[high], pivot) > 0) {
                --high;
            }
            if (low <= high) {
                std::swap(items[low++], items[high--]);
            }
        }
        SortByScore(items, left, high);
        left = low;
    }
}

}  // namespace

TRootSearch::TRootSearch(const TPosition& position, TSearchControl control)
    : position_(position), control_(control), moves_(GenLegalMoves(position.Cells, position.Side)) {
    const int moveCount = static_cast<int>(moves_.size());
    if (moveCount > 0 && !moves_.front().IsCapture()) {
        mobility_.Record(position.Side, moveCount);
    }
    for (int number = 1; number <= moveCount; ++number) {
        rootMoveList_.push_back({number, 0});
    }
}

TIteration TRootSearch::SearchRoot(int depth) {
    assert(depth >= 1);
    const bool white = position_.Side == TSide::White;
    if (moves_.empty()) {
        return {white ? -(WinValue + depth) : WinValue + depth, 0, {}};
    }
    int alpha = -Infinity;
    int beta = Infinity;
    int best = 0;
    for (TRootItem& item : rootMoveList_) {
        TPosition next = position_;
        MakeMove(next.Cells, next.Side, moves_[item.MoveNumber - 1]);
        item.Score = AlphaBeta(next, alpha, beta, depth - 1, mobility_, control_);
        if (control_.StopFlag) {
            return {};
        }
        if (white ? item.Score > alpha : item.Score < beta) {
            (white ? alpha : beta) = item.Score;
            best = item.MoveNumber;
        }
    }
    // Ascending for both colours: black starts the next iteration with its best move, white with its worst.
    SortByScore(rootMoveList_, 0, static_cast<int>(rootMoveList_.size()) - 1);
    return {white ? alpha : beta, best, moves_[best - 1]};
}
