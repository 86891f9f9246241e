// Fills an empty database with an endgame table.
#pragma once

#include "database-builder/EndgameSolver.h"

class TSqlConnection;

// The table gets the positions of up to `pieces` pieces, and a key column for each of them.
void BuildEndgameDatabase(TSqlConnection& connection, int pieces, const std::vector<TSolvedPosition>& positions);
