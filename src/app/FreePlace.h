// Finds the place for a window that is opened for the first time.
#pragma once

#include <QList>
#include <QRect>

// The corner at which a window of that size lies inside the room and covers as little as possible of the board and the
// other windows: `below` are those that it is to lie above, `above` those that are to lie above it. The board as it is
// now matters most. Then come the title bars (the top `titleHeight` pixels), since a window whose title bar is covered
// can be neither moved nor closed: the window covers none of those below and none of those above covers its own,
// wherever the room allows. Then come the other windows, of which a covered title bar counts as much as the whole
// window, and then what the board would take at its largest: where the room is short, every window stays in sight and
// in reach. Among equal places, those beside the board come first, and then the nearest.
QPoint FindFreePlace(QSize size, const QRect& room, const QRect& board, const QRect& largestBoard,
                     const QList<QRect>& below, const QList<QRect>& above, int titleHeight);

// How many title bars the window at that place covers of those below it, and how many of those above it cover its own.
qsizetype TitleBarsCovered(const QRect& place, const QList<QRect>& below, const QList<QRect>& above, int titleHeight);
