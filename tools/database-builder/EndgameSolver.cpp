#include "database-builder/EndgameSolver.h"

#include <numeric>

#include "engine/MoveGen.h"

namespace {

constexpr int Squares = int(PlayableCells.size());
constexpr int SquaresInRow = 4;
// A key is a square's ordinal, plus this for each step along Kinds.
constexpr int KindStep = 40;
constexpr TCellCode Kinds[] = {TCellCode::WhiteMan, TCellCode::WhiteKing, TCellCode::BlackMan, TCellCode::BlackKing};
constexpr int KeyLimit = KindStep * int(std::size(Kinds));

using TKeys = decltype(TSolvedPosition::Keys);

int OrdinalOf(int key) {
    return key % KindStep;
}

bool IsPieceKey(int key) {
    const TCellCode kind = Kinds[key / KindStep];
    const int first = kind == TCellCode::WhiteMan ? SquaresInRow + 1 : 1;
    const int last = kind == TCellCode::BlackMan ? Squares - SquaresInRow : Squares;
    return OrdinalOf(key) >= first && OrdinalOf(key) <= last;
}

// Adds the positions that have these first `placed` pieces and perhaps others on later squares.
void ListPositions(TKeys keys, std::size_t placed, std::vector<TSolvedPosition>& positions) {
    if (placed > 0) {
        positions.push_back({keys, false});
        positions.push_back({keys, true});
    }
    for (int key = 1; placed < keys.size() && key < KeyLimit; ++key) {
        if (IsPieceKey(key) && (placed == 0 || OrdinalOf(key) > OrdinalOf(keys[placed - 1]))) {
            keys[placed] = TEndgameKey(key);
            ListPositions(keys, placed + 1, positions);
        }
    }
}

int Slot(const TKeys& keys, bool whiteNext) {
    return ((keys[0] * KeyLimit + keys[1]) * KeyLimit + keys[2]) * 2 + int(whiteNext);
}

TPosition PositionOf(const TSolvedPosition& solved) {
    TPosition position{GetEmptyBoard(), solved.WhiteNext ? TSide::White : TSide::Black};
    for (const int key : solved.Keys) {
        if (key != 0)
            position.Cells[PlayableCells[OrdinalOf(key) - 1]] = Kinds[key / KindStep];
    }
    return position;
}

// All moves between the positions, which are known by their indexes, arranged to be followed backwards.
struct TMoveGraph {
    std::vector<int> MoveCounts;
    // The moves into position i come from Sources[Starts[i]] up to, but not including, Sources[Starts[i + 1]].
    std::vector<int> Starts;
    std::vector<int> Sources;
};

TMoveGraph GenerateMoves(const std::vector<TSolvedPosition>& positions) {
    std::vector<int> indexOf(KeyLimit * KeyLimit * KeyLimit * 2);
    for (int i = 0; const TSolvedPosition& position : positions)
        indexOf[Slot(position.Keys, position.WhiteNext)] = i++;

    TMoveGraph graph;
    graph.Starts.resize(positions.size() + 1);
    std::vector<std::pair<int, int>> moves;
    for (int from = 0; from < std::ssize(positions); ++from) {
        const TPosition position = PositionOf(positions[from]);
        const TMoveList legalMoves = GenLegalMoves(position.Cells, position.Side);
        graph.MoveCounts.push_back(int(legalMoves.size()));
        for (const TMoveRecord& move : legalMoves) {
            TPosition after = position;
            MakeMove(after.Cells, after.Side, move);
            const int to = indexOf[Slot(ThreePieceKey(after.Cells), after.Side == TSide::White)];
            moves.emplace_back(from, to);
            ++graph.Starts[to];
        }
    }
    // Each start stands at the end of its range now, and moves back to the beginning as the range is filled.
    std::partial_sum(graph.Starts.begin(), graph.Starts.end(), graph.Starts.begin());
    graph.Sources.resize(moves.size());
    for (const auto& [from, to] : moves)
        graph.Sources[--graph.Starts[to]] = from;
    return graph;
}

int WinOfMover(const TSolvedPosition& position) {
    return position.WhiteNext ? 1 : -1;
}

}  // namespace

std::vector<TSolvedPosition> SolveEndgames() {
    std::vector<TSolvedPosition> positions;
    ListPositions({}, 0, positions);
    TMoveGraph graph = GenerateMoves(positions);

    std::vector<int> decided;
    const auto decide = [&](int index, int result, int count) {
        positions[index].Result = result;
        positions[index].Count = count;
        decided.push_back(index);
    };
    for (int i = 0; i < std::ssize(positions); ++i) {
        if (graph.MoveCounts[i] == 0)
            decide(i, -WinOfMover(positions[i]), 1);
    }
    // Positions are decided in the order of their counts, so the first win found is the quickest, and the last defence
    // refuted the longest. What is never decided is a draw.
    for (std::size_t next = 0; next < decided.size(); ++next) {
        const int to = decided[next];
        for (int move = graph.Starts[to]; move < graph.Starts[to + 1]; ++move) {
            const int from = graph.Sources[move];
            if (positions[from].Result != 0)
                continue;
            if (positions[to].Result == WinOfMover(positions[from]) || --graph.MoveCounts[from] == 0)
                decide(from, positions[to].Result, positions[to].Count + 1);
        }
    }
    return positions;
}
