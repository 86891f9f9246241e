#include "platform/ui/grid/GridPainter.h"

#include <QPainter>
#include <QScopeGuard>

#include "platform/ui/Drawing.h"
#include "platform/ui/grid/CustomGrid.h"
#include "platform/ui/grid/GridPainting.h"

void TGridPainter::Paint(const QRect& area) {
    painter_.fillRect(area, grid_.Color().ToQColor());
    const int lineWidth = grid_.ColAxis().LineWidth();
    const int lineHeight = grid_.RowAxis().LineWidth();
    const std::vector<TGridSpan> cols = grid_.ColAxis().Spans(grid_.ClientWidth());
    for (const TGridSpan& row : grid_.RowAxis().Spans(grid_.ClientHeight())) {
        for (const TGridSpan& col : cols) {
            const QRect cell(col.start, row.start, col.size, row.size);
            const QRect lined = cell.adjusted(0, 0, lineWidth, lineHeight);
            if (!area.intersects(grid_.Mirrored(lined)))
                continue;
            PaintLine({col.start, row.End(), lined.width(), lineHeight},
                      grid_.LineColor(col.index, row.index, Qt::Horizontal));
            PaintLine({col.End(), row.start, lineWidth, lined.height()},
                      grid_.LineColor(col.index, row.index, Qt::Vertical));
            if (!cell.isEmpty())
                PaintCell({col.index, row.index}, grid_.Mirrored(cell));
        }
    }
}

void TGridPainter::PaintLine(const QRect& line, const QColor& color) {
    if (color.isValid() && !line.isEmpty())
        painter_.fillRect(grid_.Mirrored(line), color);
}

void TGridPainter::PaintCell(TGridCoord cell, const QRect& rect) {
    if (cell == TGridCoord{grid_.Col(), grid_.Row()} && grid_.EditorMode())
        return;
    painter_.save();
    const auto restore = qScopeGuard([this] { painter_.restore(); });
    painter_.setClipRect(rect);
    const TGridDrawState state = grid_.CellState(cell.col, cell.row);
    if (!grid_.preparesCells_)
        return grid_.DrawCell(painter_, cell.col, cell.row, rect, state);

    using enum TGridOption;
    const TGridOptions options = grid_.GridOptions();
    const bool fixed = state.testFlag(TCellState::Fixed);
    const bool focused = state.testFlag(TCellState::Focused);
    const bool highlighted =
        state.testFlag(TCellState::Selected) && (!focused || options.testAnyFlags(DrawFocusSelected | RowSelect));
    painter_.fillRect(rect, (fixed ? grid_.FixedColor() : highlighted ? clHighlight : grid_.Color()).ToQColor());
    painter_.setPen((highlighted ? clHighlightText : grid_.Font()->Color()).ToQColor());
    grid_.DrawCell(painter_, cell.col, cell.row, rect, state);
    if (fixed && options.testFlags(FixedVertLines | FixedHorzLines))
        DrawCellEdge(painter_, rect, false);
    if (focused && !options.testFlag(RowSelect))
        DrawFocusRect(painter_, rect);
}
