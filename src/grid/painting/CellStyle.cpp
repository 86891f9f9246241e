#include "grid/painting/CellStyle.h"

#include <QPainter>

#include "grid/DataGrid.h"
#include "platform/data/DataSet.h"

namespace grid {

TTextFormat TCellBox::Format(TAlignment alignment) const {
    if (rightToLeft && alignment != taCenter)
        alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
    return {.dx = dx, .dy = dy, .alignment = alignment, .rightToLeft = rightToLeft};
}

QRect TCellBox::Before(int reserved) const {
    return rightToLeft ? content.adjusted(reserved, 0, 0, 0) : content.adjusted(0, 0, -reserved, 0);
}

TCellBox BoxOf(const TCustomDataGrid& grid, const QRect& rect, bool framed) {
    const int inset = framed ? 1 : 2;
    return {.outer = rect,
            .content = framed ? rect.adjusted(1, 1, -1, -1) : rect,
            .framed = framed,
            .rightToLeft = grid.isRightToLeft(),
            .dx = grid.Flat() ? inset - 1 : inset,
            .dy = inset};
}

bool IsFramed(const TCustomDataGrid& grid, int col, int row) {
    const bool indicator = col < grid.IndicatorOffset();
    switch (grid.Layout().RowKind(row)) {
    case TRowKind::Title:
        return grid.Has(dghFixed3D);
    case TRowKind::Data:
        return indicator ? grid.Has(dghFixed3D)
                         : grid.Has(dghData3D) || (col < grid.FixedCols() && grid.Has(dghFrozen3D));
    case TRowKind::Spacer:
        return indicator ? grid.Has(dghFixed3D) && (grid.Has(dghData3D) || grid.Has(dghFrozen3D)) : grid.Has(dghData3D);
    default:
        return grid.Has(dghFooter3D) || (indicator && grid.Has(dghFixed3D));
    }
}

QColor FixedLineColor(const TCustomDataGrid& grid) {
    return (grid.Flat() ? clGray : clBlack).ToQColor();
}

QColor CellLineColor(const TCustomDataGrid& grid, int col, int row) {
    const TRowKind kind = grid.Layout().RowKind(row);
    const bool fixedFooters = grid.Has(dghFooter3D) || grid.FooterColor() == clBtnFace;
    if (kind == TRowKind::Title || col < grid.IndicatorOffset() || (kind == TRowKind::Footer && fixedFooters) ||
        (col < grid.FixedCols() && grid.Has(dghFrozen3D)))
        return FixedLineColor(grid);
    return (grid.Color().ToQColor() == clSilver.ToQColor() ? clGray : clSilver).ToQColor();
}

bool IsHighlighted(const TCustomDataGrid& grid, int dataCol, int dataRow, TGridDrawState state) {
    const TDataSet* dataSet = grid.ActiveDataSet();
    if (grid.Has(dgMultiSelect) && dataSet && grid.Selection().DataCellSelected(dataCol, dataSet->Bookmark()))
        return true;

    const bool currentRow = dataRow + grid.TitleOffset() == grid.Row();
    const bool besideCurrent = currentRow && grid.Has(dghRowHighlight) && dataCol != grid.SelectedIndex() &&
                               grid.Selection().SelectionType() == gstNon;
    const bool selected =
        besideCurrent || state.testFlag(TCellState::Selected) || (currentRow && grid.Has(dgRowSelect));
    const bool shown =
        besideCurrent || grid.Has(dgAlwaysShowSelection) || (grid.Focused() && grid.Has(dghHighlightFocus));
    return selected && shown && (grid.Layout().UpdateLock() == 0 || grid.Has(dgRowSelect));
}

void PrepareCell(QPainter& painter, const QRect& rect, const TFont& font, TColor background) {
    painter.setFont(font.ToQFont());
    painter.setPen(font.Color().ToQColor());
    painter.setBrush(background.ToQColor());
    painter.fillRect(rect, painter.brush());
}

}  // namespace grid
