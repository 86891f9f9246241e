#include "engine/GameText.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/Notation.h"
#include "engine/SetupText.h"

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

TGameText ReadGame(std::istream& file, int gameNumber) {
    TGameText game;
    TBoardCells board = GetInitialBoard();
    int currentGame = 0;
    for (std::string line; currentGame <= gameNumber && std::getline(file, line);) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (IsTagLine(line, "[Event:")) {
            ++currentGame;
        } else if (currentGame == 0 || currentGame != gameNumber) {
            continue;
        } else if (IsTagLine(line, "[W: ")) {
            PosStrToBoard(ParseSetupText(line), board);
        } else if (!Contains(line, "[") || !Contains(line, "]")) {
            game.MoveText += line + ' ';
        }
    }
    game.Side = Contains(game.MoveText, EmptyMoveText) ? TSide::Black : TSide::White;
    game.Position = PositionToText(board, game.Side);
    return game;
}

}  // namespace

bool IsTagLine(std::string_view line, std::string_view tag) {
    // A text editor may have put a byte order mark before the file's first tag.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(ByteOrderMark)) {
        line.remove_prefix(ByteOrderMark.size());
    }
    const std::size_t start = line.find_first_not_of(" \t");
    return start != line.npos && line.substr(start).starts_with(tag);
}

std::optional<TGameText> ReadGameText(const std::filesystem::path& fileName, int gameNumber) {
    if (!std::filesystem::exists(fileName)) {
        return std::nullopt;
    }
    std::ifstream file(fileName, std::ios::binary);
    TGameText game = ReadGame(file, gameNumber);
    if (!file.is_open() || file.bad()) {
        throw std::filesystem::filesystem_error("ReadGameText", fileName, {errno, std::generic_category()});
    }
    return game;
}
