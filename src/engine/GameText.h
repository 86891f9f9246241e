// Reads one game from a game text file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Board.h"
#include "engine/PositionString.h"

struct TGameText {
    TPositionString Position;   // Where the game starts, in the stored form; always valid.
    TSide Side = TSide::White;  // Who moves first.
    std::string MoveText;       // The move lines, each followed by a blank, in the file's own encoding.
};

// True when the line is this tag ("[Event:", say), and does not merely mention it in another tag's value. Whoever
// lists the games of a file must count them by the same test as ReadGameText.
bool IsTagLine(std::string_view line, std::string_view tag);

// Games count from 1; one that the file lacks reads as the initial position without moves. Gives nothing when there
// is no such file, and throws std::filesystem::filesystem_error when it cannot be read.
std::optional<TGameText> ReadGameText(const std::filesystem::path& fileName, int gameNumber);
