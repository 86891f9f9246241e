// The six marks of a book move, each with the board's font in whose colour the moves window shows it.
#pragma once

#include <array>

#include "board/pvxRus.h"
#include "database/store/MoveRows.h"

struct TMarkFont {
    TMark Mark;
    const char* Label;
    TColor DefaultColor;
    TFont* (TpvxCustomBoard::*Font)();

    TFont& Of(TpvxCustomBoard& board) const { return *(board.*Font)(); }
};

inline constexpr std::array<TMarkFont, 6> MarkFonts = {{
    {BookMark, "Ход из БД", clTeal, &TpvxCustomBoard::DBUserFont},
    {UnclearMark, "Ход с неясной оценкой", clNavy, &TpvxCustomBoard::DBUnknownFont},
    {GoodMark, "Хороший ход", TColor(41984), &TpvxCustomBoard::DBGoodFont},
    {ExcellentMark, "Отличный ход", clBlue, &TpvxCustomBoard::DBWinFont},
    {WeakMark, "Неудачный ход", clMaroon, &TpvxCustomBoard::DBBadFont},
    {BadMark, "Плохой ход", clRed, &TpvxCustomBoard::DBLoseFont},
}};
