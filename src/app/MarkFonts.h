// The six marks of a book move, each with the board's font in whose colour the moves window shows it.
#pragma once

#include <array>

#include "board/pvxRus.h"

struct TMarkFont {
    int Mark;
    const char* Label;
    TColor DefaultColor;
    TFont* (TpvxCustomBoard::*Font)();

    TFont& Of(TpvxCustomBoard& board) const { return *(board.*Font)(); }
};

inline constexpr std::array<TMarkFont, 6> MarkFonts = {{
    {1, "Ход из БД", clTeal, &TpvxCustomBoard::DBUserFont},
    {0, "Ход с неясной оценкой", clNavy, &TpvxCustomBoard::DBUnknownFont},
    {2, "Хороший ход", TColor(41984), &TpvxCustomBoard::DBGoodFont},
    {3, "Отличный ход", clBlue, &TpvxCustomBoard::DBWinFont},
    {-1, "Неудачный ход", clMaroon, &TpvxCustomBoard::DBBadFont},
    {-2, "Плохой ход", clRed, &TpvxCustomBoard::DBLoseFont},
}};
