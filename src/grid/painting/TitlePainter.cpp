#include "grid/painting/TitlePainter.h"

#include <QPainter>

#include "grid/DataGrid.h"
#include "grid/painting/CellStyle.h"
#include "grid/painting/GridPictures.h"

namespace grid {

namespace {

constexpr int CutBandMargin = 2;

void PaintCaption(const TCustomDataGrid& grid, QPainter& painter, const TColumn& column, const TCellBox& box,
                  const QRect& rect) {
    const TColumnTitle& title = column.Title();
    TTextFormat format = box.Format(title.Alignment());
    if (title.ShowsImage())
        return DrawCellImage(painter, rect, *grid.TitleImages(), title.ImageIndex(), format.alignment);

    const THeadTreeNode* leaf = grid.Layout().Leaf(column.Index());
    const QString text = leaf ? leaf->Text : title.Caption();
    if (title.Orientation() == tohVertical) {
        format.alignment = title.Alignment();
        format.layout = TTextLayout::Center;
        return DrawVerticalText(painter, rect, text, format);
    }
    // A flat title is too low for the full inset, which would cut the tails of the letters off.
    format.dy = std::clamp((rect.height() - painter.fontMetrics().height()) / 2, 0, format.dy);
    format.layout = leaf ? TTextLayout::Center : TTextLayout::Top;
    format.wordWrap = grid.Layout().WrapsTitles();
    format.endEllipsis = title.EndEllipsis();
    DrawCellText(painter, rect, text, format);
}

void PaintBand(const TCustomDataGrid& grid, QPainter& painter, const THeadTreeNode& band) {
    TColumnsList shown;
    TColumnsList columns;
    for (const THeadTreeNode* leaf : band.Leaves()) {
        if (leaf->Column->Visible())
            shown.append(leaf->Column);
        if (!grid.Layout().TitleRect(leaf->Column->Index()).isEmpty())
            columns.append(leaf->Column);
    }
    if (columns.isEmpty())
        return;
    // Only the part in view, so that the text stays readable while the columns scroll; where the band is cut off, it
    // keeps clear of the edge.
    const int offset = grid.IndicatorOffset();
    const TGridSpan run =
        grid.ColAxis().SpanOf(columns.first()->Index() + offset, columns.last()->Index() + offset, grid.ClientWidth());
    const int start = run.start + (columns.first() != shown.first() ? CutBandMargin : 0);
    const int end = run.End() > grid.ClientWidth() || columns.last() != shown.last()
                        ? std::min(run.End(), grid.ClientWidth()) - CutBandMargin
                        : run.End();
    if (end <= start)
        return;
    QRect rect = grid.Mirrored(QRect(start, 0, end - start, 1));
    const int line = grid.RowAxis().LineWidth();
    rect.setTop(band.Top());
    rect.setHeight(band.Height - line);

    const bool selected = grid.Selection().ColumnSelected(*columns.first());
    TFont font = *grid.TitleFont();
    if (selected)
        font.SetColor(clWhite);
    PrepareCell(painter, rect, font, selected ? SelectedFixedColor : grid.FixedColor());
    const TCellBox box = BoxOf(grid, rect, grid.Has(dghFixed3D));
    TTextFormat format = box.Format(taCenter);
    format.layout = TTextLayout::Center;
    format.wordWrap = true;
    format.endEllipsis = columns.first()->Title().EndEllipsis();
    DrawCellText(painter, box.content, band.Text, format);
    if (box.framed)
        DrawCellFrame(painter, rect, false, grid.Flat(), box.rightToLeft);
    painter.fillRect(rect.left(), rect.bottom() + 1, rect.width(), line, FixedLineColor(grid));
}

}  // namespace

void PaintTitle(TCustomDataGrid& grid, QPainter& painter, TColumn& column, QRect cell) {
    cell = grid.Layout().LeafBand(column.Index(), cell);
    const TColumnTitle& title = column.Title();
    const bool down = grid.Interaction().downTitle == column.Index();
    TFont font = *title.Font();
    TColor background = title.Color();
    TColumnSortMarker marker = title.SortMarker();
    if (grid.OnGetBtnParams && column.Field())
        grid.OnGetBtnParams(column, font, background, marker, down);
    if (grid.Selection().ColumnSelected(column)) {
        background = clHighlight;
        font.SetColor(clHighlightText);
    }
    PrepareCell(painter, cell, font, background);

    TCellBox box = BoxOf(grid, cell, grid.Has(dghFixed3D));
    const int shift = !down ? 0 : grid.Layout().WrapsTitles() ? 2 : 1;
    box.content.translate(shift, shift);
    TSortMark mark;
    if (marker != smNone)
        mark = FitSortMark(grid.SortMarkedColumns().size() > 1 ? title.SortIndex() : 0, cell.width());
    PaintCaption(grid, painter, column, box, box.Before(mark.width));
    DrawSortMark(painter, box.content, marker, mark, grid.layoutDirection());
    if (box.framed)
        DrawCellFrame(painter, cell, down, grid.Flat(), box.rightToLeft);
}

void PaintBands(const TCustomDataGrid& grid, QPainter& painter) {
    grid.Layout().HeadTree().DoForAllNode([&](const THeadTreeNode& node) {
        if (node.Child())
            PaintBand(grid, painter, node);
    });
}

}  // namespace grid
