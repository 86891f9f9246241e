#include "probe/Probe.h"

#include <atomic>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/MoveGen.h"
#include "engine/Notation.h"
#include "engine/PositionString.h"
#include "engine/RootSearch.h"

namespace {

void AddWord(std::string& line, const std::string& word) {
    line += line.empty() ? word : ' ' + word;
}

std::string ListMoves(TPosition position) {
    std::string line;
    for (const TMoveRecord& move : GenLegalMoves(position.Cells, position.Side)) {
        MakeMove(position.Cells, position.Side, move);
        AddWord(line, MovePathText(move) + '=' + PositionToText(position.Cells, position.Side));
        UnmakeMove(position.Cells, position.Side, move);
    }
    return line.empty() ? "-" : line;
}

std::uint64_t Perft(TPosition& position, int depth) {
    if (depth == 0) {
        return 1;
    }
    const TMoveList moves = GenLegalMoves(position.Cells, position.Side);
    if (depth == 1) {
        return moves.size();
    }
    std::uint64_t lines = 0;
    for (const TMoveRecord& move : moves) {
        MakeMove(position.Cells, position.Side, move);
        lines += Perft(position, depth - 1);
        UnmakeMove(position.Cells, position.Side, move);
    }
    return lines;
}

std::string ListIterations(const TPosition& position, int lastDepth) {
    const std::atomic<bool> stopFlag = false;
    std::atomic<std::uint64_t> nodeCount = 0;
    TRootSearch search(position, {stopFlag, nodeCount});
    if (search.LegalMoves().empty()) {
        return "-";
    }
    std::string line;
    for (int depth = 1; depth <= lastDepth; ++depth) {
        const TIteration iteration = search.SearchRoot(depth);
        AddWord(line, std::to_string(depth) + ',' + std::to_string(iteration.Value) + ',' +
                          std::to_string(iteration.BestNumber) + ',' + std::to_string(nodeCount));
    }
    return line;
}

std::optional<int> ParseDepth(const std::string& text, int least) {
    int depth = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
    const bool valid = error == std::errc() && end == text.data() + text.size();
    return valid && depth >= least && depth <= MaxSearchDepth ? std::optional(depth) : std::nullopt;
}

}  // namespace

std::string AnswerCommand(const std::string& command) {
    std::istringstream stream(command);
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    const bool isMoves = words.size() == 2 && words[0] == "moves";
    const bool isPerft = words.size() == 3 && words[0] == "perft";
    const bool isSearch = words.size() == 3 && words[0] == "search";
    if (!isMoves && !isPerft && !isSearch) {
        return "error: expected \"moves POS\", \"perft POS DEPTH\" or \"search POS DEPTH\"";
    }
    std::optional<TPosition> position = ParsePosition(words[1]);
    if (!position) {
        return "error: a position is 32 digits from 0 to 4 and the side to move, 1 or 2";
    }
    if (isMoves) {
        return ListMoves(*position);
    }
    const std::optional<int> depth = ParseDepth(words[2], isPerft ? 0 : 1);
    if (!depth) {
        return "error: the depth is no number or out of range";
    }
    return isPerft ? std::to_string(Perft(*position, *depth)) : ListIterations(*position, *depth);
}
