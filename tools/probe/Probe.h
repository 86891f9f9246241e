// Text commands that show what the game's own generator and search make of a position (POS, in the stored form).
//
//   moves POS      every legal move in generation order as PATH=POS-after; "-" when there is none
//   perft POS D    the number of lines of exactly D half-moves
//   search POS D   "depth,value,best,nodes" for each iteration up to D; "-" when there is no legal move.
//                  `best` counts from 1 in generation order. Unlike a think, it never ends early.
#pragma once

#include <string>

// One line without its line end; it begins with "error:" when the command is not understood.
std::string AnswerCommand(const std::string& command);
