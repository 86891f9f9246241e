// What the engine's thread runs. Whoever starts it fills its input and clears StopFlag beforehand: were the thread to
// clear the flag itself, it could miss a stop that came early.
#pragma once

#include "engine/SharedVariables.h"

// Chooses a move for SearchBoard by ever deeper searches, and publishes each completed one. It returns with StopFlag
// set and, if the position has any, with a legal move in BestMove.
void ThinkThreadProc(TSharedVariables& shared);

// Prepares an answer to every reply in PonderBoard, all of them one ply deeper with each pass, in a new PonderTable.
void PonderThreadProc(TSharedVariables& shared);
