// Short ways to write positions and moves in the engine's tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Notation.h"
#include "engine/PositionString.h"
#include "engine/SetupText.h"

inline TBoardCells BoardOf(std::string_view setupText) {
    TBoardCells board{};
    PosStrToBoard(ParseSetupText(setupText), board);
    return board;
}

inline std::vector<std::string> PathTexts(const TMoveList& moves) {
    std::vector<std::string> texts;
    for (const TMoveRecord& move : moves) {
        texts.push_back(MovePathText(move));
    }
    return texts;
}

// A set-up position with 106 legal moves.
inline const TPosition ManyKings = ParsePosition("220224440000000444000004440200021").value();
