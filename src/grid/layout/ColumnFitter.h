// The arithmetic of AutoFitColWidths: shares a width out among columns, and changes the shares when one is sized.
#pragma once

#include <vector>

namespace grid {

// A visible column.
struct TFitColumn {
    int width = 0;
    int baseWidth = 0;
    // One that does not fit keeps its width.
    bool fits = true;
    int minWidth = 0;
    int maxWidth = 0;
};

// value * multiplier / divisor to the nearest integer, halves away from 0.
int MulDiv(int value, int multiplier, int divisor);

// A limit of 0 is none, and the least width wins over the greatest.
int BoundWidth(int width, int minWidth, int maxWidth);

// Gives the fitting columns widths in the ratio of their base widths, so that all columns together take `room` pixels
// as far as their limits allow.
void FitColumns(std::vector<TFitColumn>& columns, int room);

// Changes the base widths so that a fitting column comes out at `width`, at the cost of the next column, or of all
// fitting columns to its right.
void ShiftShares(std::vector<TFitColumn>& columns, size_t index, int width, bool wholeRightPart);

}  // namespace grid
