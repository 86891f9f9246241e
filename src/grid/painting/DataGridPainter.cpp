#include "grid/painting/DataGridPainter.h"

#include <QPainter>
#include <QStyle>

#include "grid/DataGrid.h"
#include "grid/GridRoutines.h"
#include "grid/columns/ColumnValues.h"
#include "grid/painting/GridPictures.h"
#include "grid/painting/TitlePainter.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/grid/GridDataLink.h"
#include "platform/ui/grid/GridPainting.h"

namespace grid {

namespace {

TDrawButtonStyle ButtonShape(TInplaceEditStyle style) {
    return style == iesEllipsis ? TDrawButtonStyle::Ellipsis
           : style == iesUpDown ? TDrawButtonStyle::UpDown
                                : TDrawButtonStyle::DropDown;
}

}  // namespace

void TDataGridPainter::PaintCell(int col, int row, const QRect& rect, TGridDrawState state) {
    const TRowKind kind = grid_.Layout().RowKind(row);
    TColumn* column = grid_.ColumnAt(col - grid_.IndicatorOffset());
    if (column && kind == TRowKind::Title)
        return PaintTitle(grid_, painter_, *column, rect);

    const TCellBox box = BoxOf(grid_, rect, IsFramed(grid_, col, row));
    if (!column) {
        painter_.fillRect(rect, grid_.FixedColor().ToQColor());
        if (kind == TRowKind::Data && col < grid_.IndicatorOffset())
            PaintIndicator(row - grid_.TitleOffset(), box);
    } else if (kind == TRowKind::Footer) {
        PaintFooter(*column, row - grid_.Layout().FirstFooterRow(), box, state);
    } else if (kind == TRowKind::Data && grid_.ActiveDataSet()) {
        PaintData(*column, row, box, state);
    } else {
        painter_.fillRect(rect, column->Color().ToQColor());
    }
    if (box.framed)
        DrawCellFrame(painter_, rect, false, grid_.Flat(), box.rightToLeft);
}

void TDataGridPainter::PaintIndicator(int dataRow, const TCellBox& box) {
    const TDataSet* dataSet = grid_.ActiveDataSet();
    if (!dataSet)
        return;
    const auto view = grid_.DataLink().ViewRow(dataRow);
    const TDataGridSelection& selection = grid_.Selection();
    const bool selected = selection.SelectionType() == gstAll ||
                          (grid_.Has(dgMultiSelect) && selection.DataCellSelected(-1, dataSet->Bookmark()));
    if (selected)
        painter_.fillRect(box.outer, SelectedFixedColor.ToQColor());

    const auto mark = RecordMarkFor(dataSet->State(), selected, grid_.Interaction().searchText.has_value());
    if (!mark || dataRow != grid_.DataLink().ActiveRecord())
        return;
    const QRect place = QStyle::alignedRect(grid_.layoutDirection(), Qt::AlignRight | Qt::AlignVCenter, IndicatorSize,
                                            box.Before(box.dx));
    DrawRecordMark(painter_, place.topLeft(), *mark, selected ? clWhite : clBtnText, box.rightToLeft);
}

void TDataGridPainter::PaintData(TColumn& column, int row, const TCellBox& box, TGridDrawState state) {
    const int dataCol = column.Index();
    const int dataRow = row - grid_.TitleOffset();
    const bool hasRecord = dataRow < grid_.DataLink().RecordCount();
    const auto view = grid_.DataLink().ViewRow(dataRow);

    TColCellParams params;
    column.FillCellParams(params);
    if (grid_.HighlightCell(dataCol, dataRow, params.Text, state)) {
        params.Background = clHighlight;
        params.Font.SetColor(clHighlightText);
        state |= TCellState::Selected;
    }
    params.Col = dataCol + grid_.IndicatorOffset();
    params.Row = row;
    params.State = state;
    grid_.GetCellParams(column, params.Font, params.Background, state);
    column.GetCellParams(false, params);

    PrepareCell(painter_, box.outer, params.Font, params.Background);
    const QRect rect =
        box.Before(hasRecord && column.AlwaysShowEditButton() ? PaintButtons(column, box, column.Color()) : 0);
    if (grid_.DefaultDrawing() && hasRecord)
        PaintValue(column, params, box, rect);

    painter_.save();
    if (!column.Stored())
        grid_.DrawDataCell(painter_, rect, column.Field(), state);
    grid_.DrawColumnCell(painter_, rect, dataCol, column, state);
    painter_.restore();

    if (!state.testFlag(TCellState::Focused) || !ShowsFocus())
        return;
    if (const std::optional<QString>& found = grid_.Interaction().searchText) {
        painter_.setPen(IncSearchText.ToQColor());
        painter_.setBrush(IncSearchBackground.ToQColor());
        DrawCellTextPrefix(painter_, rect, params.Text, int(found->size()), FormatOf(column, params, box));
    }
    if (grid_.DefaultDrawing() && !grid_.Has(dgRowSelect))
        DrawFocusRect(painter_, rect);
}

bool TDataGridPainter::ShowsFocus() const {
    return (grid_.Has(dgAlwaysShowSelection) || grid_.Focused()) && grid_.Layout().UpdateLock() == 0;
}

TTextFormat TDataGridPainter::FormatOf(const TColumn& column, const TColCellParams& params, const TCellBox& box) const {
    TTextFormat format = box.Format(params.Alignment);
    format.wordWrap = column.WordWrap() && grid_.Layout().CanWrapLines();
    format.endEllipsis = column.EndEllipsis();
    return format;
}

void TDataGridPainter::PaintValue(const TColumn& column, const TColCellParams& params, const TCellBox& box,
                                  const QRect& rect) {
    switch (column.GetColumnKind()) {
    case ckKeyImageList:
        return DrawCellImage(painter_, rect, *column.ImageList(), params.ImageIndex, taCenter);
    case ckCheckbox:
        return PaintButtonControl(
            painter_,
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, SystemCheckBoxSize().boundedTo(rect.size()), rect),
            {.style = TDrawButtonStyle::CheckBox,
             .parentColor = params.Background,
             .flat = grid_.Flat(),
             .state = params.CheckboxState});
    default:
        return DrawCellText(painter_, rect, params.Text, FormatOf(column, params, box));
    }
}

int TDataGridPainter::PaintButtons(const TColumn& column, const TCellBox& box, TColor background) {
    const TGridLayout& layout = grid_.Layout();
    int taken = 0;
    // Clears the next strip from the trailing edge, and gives the button's place at its top.
    const auto take = [&](int width) {
        taken += width;
        const QRect logical(box.content.right() + 1 - taken, box.content.top(), width, box.content.height());
        QRect strip = QStyle::visualRect(grid_.layoutDirection(), box.content, logical);
        painter_.fillRect(strip, background.ToQColor());
        strip.setHeight(std::min(strip.height(), layout.InCellButtonHeight()));
        return strip;
    };

    TButtonLook look{.parentColor = background, .flat = grid_.Flat()};
    if (const TInplaceEditStyle style = CellButtonStyleOf(column); style != iesSimple) {
        look.style = ButtonShape(style);
        PaintButtonControl(painter_, take(layout.ScrollButtonWidth()), look);
    }
    for (int index = 0; index < column.EditButtons().Count(); ++index) {
        if (const TGridEditButton& button = column.EditButtons()[index]; button.Visible()) {
            const int width = button.Width() > 0 ? button.Width() + (grid_.Flat() ? 1 : 0) : layout.ScrollButtonWidth();
            PaintEditButton(painter_, take(width), button.Style(), button.Glyphs(), look);
        }
    }
    return taken;
}

void TDataGridPainter::PaintFooter(TColumn& column, int footerRow, const TCellBox& box, TGridDrawState state) {
    const TColumnFooter& footer = column.UsedFooter(footerRow);
    TFooterCellParams cell{*footer.Font(), footer.Color(), footer.Alignment(), grid_.GetFooterValue(footerRow, column)};
    grid_.GetFooterParams(column.Index(), footerRow, column, cell, state);
    PrepareCell(painter_, box.outer, cell.Font, cell.Background);
    if (grid_.DefaultDrawing()) {
        TTextFormat format = box.Format(cell.Alignment);
        format.wordWrap = footer.WordWrap() && grid_.Layout().CanWrapLines();
        format.endEllipsis = footer.EndEllipsis();
        DrawCellText(painter_, box.content, cell.Text, format);
    }
    if (grid_.OnDrawFooterCell)
        grid_.OnDrawFooterCell(painter_, column.Index(), footerRow, column, box.content, state);
}

void TDataGridPainter::PaintOverlays() {
    PaintBands(grid_, painter_);
    if (grid_.FooterRowCount() > 0 && grid_.RowAxis().TotalExtent() > grid_.ClientHeight())
        PinFooters();
    if (grid_.Has(dgRowSelect) && grid_.DefaultDrawing() && grid_.Focused())
        DrawFocusRect(painter_, grid_.BoxRect(grid_.IndicatorOffset(), grid_.Row(), grid_.ColCount() - 1, grid_.Row()));
}

// In a grid too low for even one record and the footers, the footers keep the bottom edge and cover the record.
void TDataGridPainter::PinFooters() {
    const int rowLine = grid_.RowAxis().LineWidth();
    const int colLine = grid_.ColAxis().LineWidth();
    const int height = grid_.DefaultRowHeight();
    const int titleEnd = grid_.RowAxis().FixedExtent();
    int top = grid_.ClientHeight() - grid_.FooterRowCount() * (height + rowLine);
    for (int row = grid_.Layout().FirstFooterRow(); row < grid_.RowCount(); ++row, top += height + rowLine) {
        for (const TGridSpan& col : grid_.ColAxis().Spans(grid_.ClientWidth())) {
            const QRect cell(col.start, top, col.size, height);
            const QRect lined = grid_.Mirrored(cell.adjusted(0, -rowLine, colLine, rowLine));
            const QRect belowTitles(0, titleEnd, grid_.ClientWidth(), grid_.ClientHeight());
            painter_.save();
            painter_.setClipRect(lined & belowTitles);
            painter_.fillRect(lined, CellLineColor(grid_, col.index, row));
            PaintCell(col.index, row, grid_.Mirrored(cell), {});
            painter_.restore();
        }
    }
}

}  // namespace grid
