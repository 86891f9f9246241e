// Writes lines into the opening book, a graph whose positions are OPENING and whose moves are BOARD.
#pragma once

#include "database/store/MoveRows.h"

class TSqlConnection;

// Adds the positions and moves that the book lacks; a move that is there under another opening loses its name. The
// caller holds a transaction, which is to be rolled back when a move that is not legal throws EDatabaseError.
// `finalPosition` only tells apart last moves that share one text.
void AddLineToBook(TSqlConnection& connection, const TMoveRows& line, int debutId, const QString& finalPosition,
                   const TProgress& progress = {});
