// Who plays a game, and what the board is doing.
#pragma once

#include <cstdint>

enum class TGameMode : std::uint8_t { HumanHuman = 0, HumanWhite = 1, HumanBlack = 2, ComputerComputer = 3 };

enum class TBoardMode : std::uint8_t { HumanToMove = 0, ComputerToMove = 1, Setup = 3, Stopped = 4 };

enum class TCursorState : std::uint8_t { Busy = 0, Idle = 1, OverPiece = 2, PieceTaken = 3, MoveReady = 4 };
