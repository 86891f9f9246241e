// Who played the game on the board, where, when and how it ended.
#pragma once

#include <QString>

struct TGameHeader {
    QString White{};
    QString Black{};
    QString Tournament{};
    QString Place{};
    QString Date{};
    QString Tour{};
    QString Result{};
};
