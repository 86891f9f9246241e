// Chooses the computer's move from the opening book or the endgame tables, where they have one.
#pragma once

#include <QStringList>

class TdmBoard;

// `positionList` has the position after each legal move from `startBoard`. `numPosition` becomes the number, from 1, of
// the move to play, or 0. A book move is stamped as used; when that write fails, the choice is still in `numPosition`.
void SearchPosition(TdmBoard& dmBoard, const QString& startBoard, const QStringList& positionList, int& numPosition);
