#include "engine/AlphaBeta.h"

#include <algorithm>

#include "engine/BitBoard.h"
#include "engine/Rules.h"

namespace {

// Small enough to be copied for each move, which is cheaper than taking the move back.
struct TNode {
    TBitBoard Board;
    TFeatureSum Features;
    TMobility Mobility;
};

template <TSide Side>
TNode AfterMove(TNode node, const TBitMove& move) {
    TBitBoard& board = node.Board;
    for (const int cell : move.Captured) {
        node.Features.Remove(Opponent(Side), Has(board.Kings, cell), cell);
        board.Pieces(Opponent(Side)) ^= Bit(cell);
        board.Kings &= ~Bit(cell);
    }
    node.Features.Remove(Side, move.StartsAsKing, move.From);
    node.Features.Add(Side, move.EndsAsKing, move.To);
    board.Pieces(Side) ^= Bit(move.From) ^ Bit(move.To);
    board.Kings ^= TCellSet{move.StartsAsKing} << move.From ^ TCellSet { move.EndsAsKing } << move.To;
    return node;
}

// In here windows and values are those of the side to move, so that one routine serves both colours.
class TTreeWalk {
public:
    explicit TTreeWalk(TSearchControl control) : control_(control) {}

    // Inlined into the move loops, so that a leaf costs no call.
    template <TSide Side>
    [[gnu::always_inline]] int Search(const TNode& node, int alpha, int beta, int depth) const {
        if (control_.StopFlag.load(std::memory_order_relaxed)) {
            return 0;
        }
        if (const TCellSet capturers = TRules<Side>(node.Board).Capturers()) {
            return SearchCaptures<Side>(node, capturers, alpha, beta, std::max(depth, 1));
        }
        if (depth > 0) {
            return SearchQuietMoves<Side>(node, alpha, beta, depth);
        }
        // With a single writer there is no need for the far slower atomic increment.
        control_.NodeCount.store(control_.NodeCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        const int value = EvaluateLeaf(node.Features, Side, node.Board.Pieces(Side) != 0, node.Mobility);
        return Side == TSide::White ? value : -value;
    }

private:
    // A visitor that searches each move, raises alpha and ends the walk at a cut-off.
    template <TSide Side>
    auto MoveSearcher(const TNode& node, int& alpha, int beta, int depth) const {
        return [this, &node, &alpha, beta, depth](const TBitMove& move) {
            alpha = std::max(alpha, -Search<Opponent(Side)>(AfterMove<Side>(node, move), -beta, -alpha, depth - 1));
            return alpha >= beta;
        };
    }

    template <TSide Side>
    int SearchCaptures(const TNode& node, TCellSet capturers, int alpha, int beta, int depth) const {
        TRules<Side>(node.Board).VisitCaptures(capturers, MoveSearcher<Side>(node, alpha, beta, depth));
        return alpha;
    }

    template <TSide Side>
    int SearchQuietMoves(TNode node, int alpha, int beta, int depth) const {
        const TRules<Side> rules(node.Board);
        const int moveCount = rules.CountQuietMoves();
        if (moveCount == 0) {
            return -(WinValue + depth);
        }
        node.Mobility.Record(Side, moveCount);
        rules.VisitQuietMoves(PlayableSet, MoveSearcher<Side>(node, alpha, beta, depth));
        return alpha;
    }

    TSearchControl control_;
};

}  // namespace

int AlphaBeta(const TPosition& position, int alpha, int beta, int depth, TMobility mobility, TSearchControl control) {
    const TFeatureSum features(ScanPosition(position.Cells, position.Side).Features);
    const TNode node{TBitBoard(position.Cells), features, mobility};
    const TTreeWalk walk(control);
    return position.Side == TSide::White ? walk.Search<TSide::White>(node, alpha, beta, depth)
                                         : -walk.Search<TSide::Black>(node, -beta, -alpha, depth);
}
