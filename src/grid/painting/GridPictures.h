// The marks in titles and in the indicator column, and the frame of a raised cell.
#pragma once

#include <optional>

#include <QRect>

#include "grid/columns/ColumnTypes.h"
#include "platform/data/DataTypes.h"

class QPainter;

namespace grid {

inline constexpr TColor IncSearchBackground{0x00FFFF};
inline constexpr TColor IncSearchText = clBlack;
// Of the indicator cells and title bands that belong to a selection.
inline constexpr TColor SelectedFixedColor{0x404040};

// What a title has room for.
struct TSortMark {
    bool marker = false;
    // 0 for none.
    int number = 0;
    int width = 0;
};

// In a narrow title the marker goes first, then the number.
TSortMark FitSortMark(int number, int titleWidth);
// At the trailing end of the rectangle; the number has the colour of the painter's pen.
void DrawSortMark(QPainter& painter, const QRect& rect, TColumnSortMarker marker, const TSortMark& mark,
                  Qt::LayoutDirection direction);

enum class TRecordMark { Arrow, Edit, Insert, SelectedArrow, SearchArrow };

// The mark of the current record.
std::optional<TRecordMark> RecordMarkFor(TDataSetState state, bool selected, bool searching);
void DrawRecordMark(QPainter& painter, QPoint topLeft, TRecordMark mark, TColor color, bool rightToLeft);

// A flat frame has only its top and its leading edge.
void DrawCellFrame(QPainter& painter, const QRect& rect, bool sunken, bool flat, bool rightToLeft);

}  // namespace grid
