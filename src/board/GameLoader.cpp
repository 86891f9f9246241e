#include "board/GameLoader.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "board/Game.h"
#include "engine/MoveGen.h"
#include "engine/Notation.h"

namespace {

constexpr std::string_view MoveNumberEnd = ". ";
constexpr std::string_view Ellipsis = "...";
constexpr std::size_t WhiteWidth = 5;
constexpr std::size_t EntryWidth = 12;
// How many readings of a game are followed at once. Real games have one, seldom two.
constexpr std::size_t MaxReadings = 256;

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
        text.remove_suffix(1);
    }
    return TrimLeft(text);
}

// White's and black's part of every entry, without the blank ones at the end.
std::vector<std::string_view> SplitHalfMoves(std::string_view text) {
    std::vector<std::string_view> halfMoves;
    for (auto at = text.find(MoveNumberEnd); at != text.npos; at = text.find(MoveNumberEnd)) {
        text = TrimLeft(text.substr(at + 1));
        const std::string_view entry = text.substr(0, EntryWidth);
        const std::string_view white = entry.substr(0, WhiteWidth);
        halfMoves.push_back(Trim(white));
        halfMoves.push_back(Trim(entry.substr(white.size())));
        // The end of " ... " must not pass for the end of a move number.
        if (white.find(Ellipsis) != white.npos) {
            text.remove_prefix(white.size());
        }
    }
    while (!halfMoves.empty() && halfMoves.back().empty()) {
        halfMoves.pop_back();
    }
    return halfMoves;
}

// One way to read the game up to some half-move.
struct TReading {
    TPosition Position;
    TMoveRecord LastMove;
    std::size_t Previous = 0;  // Among the readings of the half-move before.
};

using TReadings = std::vector<TReading>;

// The readings that can go on with this text, still in order of preference and one for each position reached.
TReadings Continue(const TReadings& readings, std::string_view text) {
    TReadings next;
    for (std::size_t i = 0; i < readings.size() && next.size() < MaxReadings; ++i) {
        const TPosition& position = readings[i].Position;
        for (const TMoveRecord& move : GenLegalMoves(position.Cells, position.Side)) {
            if (next.size() == MaxReadings || MoveToText(move) != text) {
                continue;
            }
            const TPosition after = PositionAfter(position, move);
            if (std::ranges::find(next, after, &TReading::Position) == next.end()) {
                next.push_back({after, move, i});
            }
        }
    }
    return next;
}

void Prefer(TReadings& readings, const TPositionString& positionText) {
    if (const auto position = ParsePosition(positionText)) {
        std::ranges::stable_partition(readings, [&](const TReading& reading) { return reading.Position == *position; });
    }
}

TMoveList MovesOfFirstReading(const std::vector<TReadings>& readings) {
    TMoveList moves(readings.size() - 1);
    std::size_t index = 0;
    for (std::size_t made = moves.size(); made > 0; --made) {
        moves[made - 1] = readings[made][index].LastMove;
        index = readings[made][index].Previous;
    }
    return moves;
}

}  // namespace

TLoadedGame ResolveGame(std::string_view gameText, TPosition start, const std::vector<TPositionString>& guide) {
    std::vector<std::string_view> texts = SplitHalfMoves(gameText);
    if (!texts.empty() && texts.front().find(Ellipsis) != std::string_view::npos) {
        texts.erase(texts.begin());
        start.Side = TSide::Black;
    }

    TLoadedGame game{start, {}, std::nullopt};
    std::vector<TReadings> readings = {{{start, {}, 0}}};
    std::size_t halfMove = start.Side == TSide::Black ? 1 : 0;
    for (const std::string_view text : texts) {
        TReadings next = Continue(readings.back(), text);
        if (next.empty()) {
            game.Stop = {MoveNumberOf(static_cast<int>(halfMove)), readings.back().front().Position.Side,
                         std::string(text)};
            break;
        }
        if (++halfMove < guide.size()) {
            Prefer(next, guide[halfMove]);
        }
        readings.push_back(std::move(next));
    }
    game.Moves = MovesOfFirstReading(readings);
    return game;
}
