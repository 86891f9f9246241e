#include "engine/AlphaBeta.h"

#include <algorithm>

#include "engine/BitBoard.h"
#include "engine/Rules.h"

namespace {

// Small enough to be copied for each move, which is cheaper than taking the move back.
struct TNode {
    TBitBoard Board;
    TFeatureSum Features;
};

template <TSide Side>
[[gnu::always_inline]] inline TNode AfterMove(TNode node, const TBitMove& move) {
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
// The inlining is spelt out because it decides the speed: a leaf costs no call, and any other node only one.
class TTreeWalk {
public:
    explicit TTreeWalk(TSearchControl control) : control_(control) {}

    template <TSide Side>
    [[gnu::always_inline]] int Search(const TNode& node, int alpha, int beta, int depth,
                                      const TMobility& mobility) const {
        if (control_.StopFlag.load(std::memory_order_relaxed)) {
            return 0;
        }
        if (const TCellSet capturers = TRules<Side>(node.Board).Capturers()) {
            return SearchCaptures<Side>(node, alpha, beta, std::max(depth, 1), mobility, capturers);
        }
        if (depth > 0) {
            return SearchQuietMoves<Side>(node, alpha, beta, depth, mobility);
        }
        // With a single writer there is no need for the far slower atomic increment.
        control_.NodeCount.store(control_.NodeCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        const int value = EvaluateLeaf(node.Features, Side, node.Board.Pieces(Side) != 0, mobility);
        return Side == TSide::White ? value : -value;
    }

private:
    // Searches each move that it visits, raises Alpha and ends the walk at a cut-off.
    template <TSide Side>
    struct TMoveSearcher {
        const TTreeWalk& Walk;
        const TNode& Node;
        int Alpha;
        int Beta;
        int Depth;
        const TMobility& Mobility;

        [[gnu::always_inline]] bool operator()(const TBitMove& move) {
            const TNode next = AfterMove<Side>(Node, move);
            Alpha = std::max(Alpha, -Walk.Search<Opponent(Side)>(next, -Beta, -Alpha, Depth - 1, Mobility));
            return Alpha >= Beta;
        }
    };

    template <TSide Side>
    [[gnu::noinline]] int SearchCaptures(const TNode& node, int alpha, int beta, int depth, const TMobility& mobility,
                                         TCellSet capturers) const {
        TMoveSearcher<Side> searcher{*this, node, alpha, beta, depth, mobility};
        TRules<Side>(node.Board).VisitCaptures(capturers, searcher);
        return searcher.Alpha;
    }

    template <TSide Side>
    [[gnu::noinline, gnu::flatten]] int SearchQuietMoves(const TNode& node, int alpha, int beta, int depth,
                                                         const TMobility& earlier) const {
        const TRules<Side> rules(node.Board);
        const int moveCount = rules.CountQuietMoves();
        if (moveCount == 0) {
            return -(WinValue + depth);
        }
        TMobility mobility = earlier;
        mobility.Record(Side, moveCount);
        TMoveSearcher<Side> searcher{*this, node, alpha, beta, depth, mobility};
        rules.VisitQuietMoves(PlayableSet, searcher);
        return searcher.Alpha;
    }

    TSearchControl control_;
};

}  // namespace

int AlphaBeta(const TPosition& position, int alpha, int beta, int depth, TMobility mobility, TSearchControl control) {
    const TNode node{TBitBoard(position.Cells), TFeatureSum(ScanPosition(position.Cells, position.Side).Features)};
    const TTreeWalk walk(control);
    return position.Side == TSide::White ? walk.Search<TSide::White>(node, alpha, beta, depth, mobility)
                                         : -walk.Search<TSide::Black>(node, -beta, -alpha, depth, mobility);
}
