#include "grid/layout/ColumnFitter.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace grid {

namespace {

int Bound(const TFitColumn& column, int width) {
    return BoundWidth(width, column.minWidth, column.maxWidth);
}

int SumOf(const std::vector<TFitColumn*>& columns, int TFitColumn::*member) {
    int sum = 0;
    for (const TFitColumn* column : columns)
        sum += column->*member;
    return sum;
}

std::vector<TFitColumn*> Fitting(std::span<TFitColumn> columns) {
    std::vector<TFitColumn*> fitting;
    for (TFitColumn& column : columns) {
        if (column.fits)
            fitting.push_back(&column);
    }
    return fitting;
}

}  // namespace

int MulDiv(int value, int multiplier, int divisor) {
    return int(std::llround(double(value) * multiplier / divisor));
}

int BoundWidth(int width, int minWidth, int maxWidth) {
    return std::max(maxWidth > 0 ? std::min(width, maxWidth) : width, minWidth);
}

void FitColumns(std::vector<TFitColumn>& columns, int room) {
    std::vector<TFitColumn*> free = Fitting(columns);
    for (const TFitColumn& column : columns)
        room -= column.fits ? 0 : column.width;

    // A column that runs into a limit stays there, and the others share what is left.
    while (!free.empty()) {
        const int shared = std::max(room, 0);
        const int bases = SumOf(free, &TFitColumn::baseWidth);
        const int count = int(free.size());
        const auto stopped = std::erase_if(free, [&](TFitColumn* column) {
            const int target = bases > 0 ? MulDiv(column->baseWidth, shared, bases) : shared / count;
            column->width = Bound(*column, target);
            if (column->width != target)
                room -= column->width;
            return column->width != target;
        });
        if (stopped == 0) {
            TFitColumn& last = *free.back();
            last.width = Bound(last, std::max(last.width + shared - SumOf(free, &TFitColumn::width), 0));
            return;
        }
    }
}

void ShiftShares(std::vector<TFitColumn>& columns, size_t index, int width, bool wholeRightPart) {
    TFitColumn& sized = columns[index];
    const int oldBase = sized.baseWidth;
    // A column that had shrunk to nothing has no ratio to keep.
    sized.baseWidth = sized.width > 0 && oldBase > 0 ? MulDiv(oldBase, width, sized.width) : width;

    if (wholeRightPart) {
        const std::vector<TFitColumn*> right = Fitting(std::span(columns).subspan(index + 1));
        const int before = SumOf(right, &TFitColumn::width);
        const int after = before - (width - sized.width);
        for (TFitColumn* column : right)
            column->baseWidth = std::max(before > 0 ? MulDiv(column->baseWidth, after, before) : column->baseWidth, 1);
    } else if (index + 1 < columns.size()) {
        int& nextBase = columns[index + 1].baseWidth;
        nextBase = std::max(nextBase - (sized.baseWidth - oldBase), 0);
    }
}

}  // namespace grid
