// The events of a data grid whose handlers answer or draw.
#pragma once

#include <functional>

#include "grid/columns/ColumnTypes.h"

class QPainter;

namespace grid {

class TColumn;

// How one footer cell is about to be drawn or exported.
struct TFooterCellParams {
    TFont Font;
    TColor Background;
    TAlignment Alignment = taLeftJustify;
    QString Text;
};

using TCheckColumnTitleBtnEvent = std::function<void(int dataCol, TColumn& column, bool& enabled)>;
using TGetGridCellParamsEvent =
    std::function<void(TColumn& column, TFont& font, TColor& background, TGridDrawState state)>;
using TGetGridBtnParamsEvent =
    std::function<void(TColumn& column, TFont& font, TColor& background, TColumnSortMarker& marker, bool isDown)>;
using TGetFooterParamsEvent =
    std::function<void(int dataCol, int row, TColumn& column, TFooterCellParams& cell, TGridDrawState state)>;

// The painter has the cell's font, its text colour as the pen and its background as the brush.
using TDrawColumnCellEvent =
    std::function<void(QPainter& painter, const QRect& rect, int dataCol, TColumn& column, TGridDrawState state)>;
using TDrawDataCellEvent =
    std::function<void(QPainter& painter, const QRect& rect, TField* field, TGridDrawState state)>;
using TDrawFooterCellEvent = std::function<void(QPainter& painter, int dataCol, int row, TColumn& column,
                                                const QRect& rect, TGridDrawState state)>;

}  // namespace grid
