#include "grid/layout/GridLayout.h"

#include <algorithm>

#include <QScopeGuard>

#include "grid/DataGrid.h"
#include "grid/columns/ColumnValues.h"
#include "grid/layout/ColumnFitter.h"
#include "grid/painting/CellText.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/grid/GridDataLink.h"

namespace grid {

namespace {

constexpr int BandTextPadding = 4;
constexpr int VerticalTitlePadding = 6;
// A caption under the bands is this much lower than the height that its leaf was given.
constexpr int CaptionDrop = 3;

std::vector<TFitColumn> FitColumnsOf(const TColumnsList& columns) {
    std::vector<TFitColumn> shares;
    for (const TColumn* column : columns) {
        shares.push_back(
            {column->Width(), column->BaseWidth(), column->AutoFitColWidth(), column->MinWidth(), column->MaxWidth()});
    }
    return shares;
}

// Changes the base widths so that a fitting column goes from one width to another.
void ResizeShare(const TColumnsList& visible, TColumn& column, int from, int to, bool wholeRightPart) {
    std::vector<TFitColumn> shares = FitColumnsOf(visible);
    const qsizetype position = visible.indexOf(&column);
    shares[position].width = from;
    ShiftShares(shares, position, to, wholeRightPart);
    for (qsizetype index = 0; index < visible.size(); ++index)
        visible[index]->SetBaseWidth(shares[index].baseWidth);
}

bool TakesTabStop(const TColumn& column) {
    const TField* field = column.Field();
    if (!column.Visible() || column.ReadOnly() || !field || field->FieldKind() == fkCalculated || field->ReadOnly())
        return false;
    return !IsLookup(field) || !std::ranges::all_of(KeyFieldsOf(*field), &TField::ReadOnly);
}

TLineMetrics TallestTitleLine(const TCustomDataGrid& grid) {
    TLineMetrics tallest;
    for (const TColumn* column : grid.Columns().Items()) {
        if (const TLineMetrics line = TLineMetrics::Of(column->Title().Font()->ToQFont()); line.height > tallest.height)
            tallest = line;
    }
    return tallest.height > 0 ? tallest : TLineMetrics::Of(grid.TitleFont()->ToQFont());
}

int BandNeed(const TCustomDataGrid& grid, const THeadTreeNode& band) {
    const QFont font = (band.Column ? band.Column->Title().Font() : grid.TitleFont())->ToQFont();
    if (band.Vertical)
        return VerticalTextLength(font, band.Text) + VerticalTitlePadding;
    return WrappedTextSize(font, band.Text, band.Width - BandTextPadding).height() + grid.VTitleMargin();
}

}  // namespace

int FixedColumnCount(const QList<bool>& visible, int frozen) {
    int count = 0;
    for (; count < visible.size() && (frozen > 0 || !visible[count]); ++count)
        frozen -= visible[count] ? 1 : 0;
    // One column always scrolls.
    return std::max(std::min(count, int(visible.size()) - 1), 0);
}

TGridLayout::TGridLayout(TCustomDataGrid& grid) : grid_(grid) {
    deferred_.setSingleShot(true);
    QObject::connect(&deferred_, &QTimer::timeout, &deferred_, GuardedSlot([this] { Changed(); }));
}

void TGridLayout::Begin() {
    ++updateLock_;
    ++layoutLock_;
}

void TGridLayout::End() {
    if (layoutLock_ == 1 && !grid_.IsLoading()) {
        const auto unlock = qScopeGuard([this] { Cancel(); });
        InternalLayout();
    } else {
        Cancel();
    }
    if (layoutLock_ == 0 && !grid_.IsLoading())
        RefreshCurrentCell();
}

void TGridLayout::Cancel() {
    if (layoutLock_ > 0) {
        --layoutLock_;
        --updateLock_;
    }
}

void TGridLayout::EndUpdate() {
    if (--updateLock_ > 0)
        return;
    // It may have been painted without its highlight meanwhile.
    grid_.InvalidateRow(grid_.Row());
    if (missed_)
        Changed();
}

void TGridLayout::Changed() {
    if (updateLock_ > 0) {
        missed_ = true;
        return;
    }
    Begin();
    End();
}

void TGridLayout::InternalLayout() {
    deferred_.stop();
    BindColumns();
    CountColumns();
    const bool horizontal = !grid_.AutoFitColWidths() && grid_.HorzScrollBar().Visible();
    grid_.SetScrollBars(
        Qt::Orientations().setFlag(Qt::Horizontal, horizontal).setFlag(Qt::Vertical, grid_.VertScrollBar().Visible()));
    MeasureRows();

    // Widths decide the titles' height, that the number of rows, and either may bring or take a scroll bar.
    QSize client;
    for (int round = 0; round < 3 && client != grid_.maximumViewportSize(); ++round) {
        client = grid_.maximumViewportSize();
        if (grid_.AutoFitColWidths())
            FitWidths();
        grid_.SetColumnAttributes();
        leaves_.clear();
        headTree_.FreeAllChild();
        if (grid_.Has(dgTitles))
            grid_.SetRowHeight(0, TitleRowHeight());
        UpdateRowCount();
        grid_.UpdateScrollBar();
    }
    grid_.UpdateActive();
    grid_.Selection().Columns().Refresh();
    grid_.Invalidate();
    missed_ = false;
}

void TGridLayout::DefineFieldMap() {
    TGridDataLink& link = grid_.DataLink();
    const bool customized = grid_.Columns().State() == TColumnsState::Customized;
    link.SetAllowMissingFields(customized);
    if (customized) {
        for (const TColumn* column : grid_.Columns().Items())
            link.MapField(column->FieldName());
        return;
    }
    for (const TField* field : link.DataSet()->Fields()) {
        if (field->Visible())
            link.MapField(field->FieldName());
    }
}

void TGridLayout::BindColumns() {
    TDataGridColumns& columns = grid_.Columns();
    if (std::ranges::any_of(columns.Items(), &TColumn::Stored)) {
        for (int index = columns.Count() - 1; index >= 0; --index) {
            if (!columns[index].Stored())
                columns.Delete(index);
        }
    }
    TGridDataLink& link = grid_.DataLink();
    link.ClearFieldMap();
    if (grid_.ActiveDataSet())
        grid_.DefineFieldMap();
    if (columns.State() == TColumnsState::Customized)
        return columns.Rebind();

    QList<TField*> fields;
    for (int index = 0; index < link.FieldCount(); ++index)
        fields.append(link.MappedField(index));
    columns.MirrorFields(fields);
}

void TGridLayout::CountColumns() {
    QList<bool> visible;
    for (const TColumn* column : grid_.Columns().Items())
        visible.append(column->Visible());
    const int offset = grid_.IndicatorOffset();
    const int shift = offset - std::exchange(indicatorOffset_, offset);
    const int current = grid_.Col() + shift;
    grid_.SetColCount(offset + int(visible.size()));
    grid_.SetFixedCols(offset + FixedColumnCount(visible, grid_.FrozenCols()));
    if (shift != 0)
        grid_.SetCol(std::clamp(current, grid_.FixedCols(), grid_.ColCount() - 1));
}

int TGridLayout::RowLineWidth() const {
    return grid_.Has(dgRowLines) ? TCustomGrid::GridLineWidth : 0;
}

void TGridLayout::MeasureRows() {
    TGridShape& shape = grid_.shape_;
    const TLineMetrics line = TLineMetrics::Of(grid_.Font()->ToQFont());
    const int padding = (grid_.Flat() ? 1 : 3) + RowLineWidth();
    int height = DataRowHeight(line, {shape.rowLines, shape.rowHeight}, padding);
    if (grid_.Has(dghFitRowHeightToText)) {
        shape.rowLines = NearestLineCount(line, height, padding);
        shape.rowHeight = padding;
        height = shape.rowLines * line.height + padding;
    }
    canWrapLines_ = HoldsSeveralLines(line, height, TextMargin());
    spacerRow_ = -1;
    grid_.SetDefaultRowHeight(height);
}

void TGridLayout::FitWidths() {
    const TColumnsList columns = grid_.VisibleColumns();
    const int line = grid_.Has(dgColLines) ? TCustomGrid::GridLineWidth : 0;
    const int indicator = grid_.Has(dgIndicator) ? TRecordGrid::IndicatorWidth + line : 0;
    std::vector<TFitColumn> shares = FitColumnsOf(columns);
    FitColumns(shares, std::max(grid_.ClientWidth(), grid_.MinAutoFitWidth()) - indicator - line * int(columns.size()));
    for (qsizetype index = 0; index < columns.size(); ++index) {
        if (shares[index].fits)
            columns[index]->SetFittedWidth(shares[index].width);
    }
}

int TGridLayout::RawWidthOf(const TColumn& column) const {
    // A hidden column gives up its grid line too.
    return column.Visible() ? column.Width() : grid_.Has(dgColLines) ? -TCustomGrid::GridLineWidth : 0;
}

void TGridLayout::SetColumnAttributes() {
    int col = 0;
    if (grid_.Has(dgIndicator))
        grid_.SetColWidth(col++, TRecordGrid::IndicatorWidth);
    for (const TColumn* column : grid_.Columns().Items()) {
        grid_.SetTabStop(col, grid_.ActiveDataSet() && TakesTabStop(*column));
        grid_.SetColWidth(col++, RawWidthOf(*column));
    }
}

int TGridLayout::TitleRowHeight() {
    if (grid_.UseMultiTitle())
        return std::max(BuildHeadTree() - (grid_.Has(dghFixed3D) ? 1 : 3), 1);
    return WrapsTitles() ? TitleHeightFull() : TallestTitleLine(grid_).height + TextMargin();
}

int TGridLayout::TitleHeightFull() const {
    const TLineMetrics line = TallestTitleLine(grid_);
    return grid_.TitleLines() * line.height + line.externalLeading + 2 + grid_.TitleHeight() + RowLineWidth();
}

int TGridLayout::BuildHeadTree() {
    for (TColumn* column : grid_.Columns().Items()) {
        THeadTreeNode& leaf = headTree_.AddChild(headTree_, column->Title().Caption(), 0, RawWidthOf(*column));
        leaf.Column = column;
        leaf.VLineWidth = grid_.ColAxis().LineWidth();
        leaf.Vertical = column->Title().Orientation() == tohVertical;
        leaves_.append(&leaf);
    }
    UniteBands(headTree_);
    return FitBandHeights(headTree_, [this](const THeadTreeNode& band) { return BandNeed(grid_, band); });
}

TRowRoom TGridLayout::Room() const {
    return {grid_.DataHeight(), std::max(grid_.DefaultRowHeight() + RowLineWidth(), 1), grid_.FooterRowCount(),
            RowLineWidth()};
}

void TGridLayout::UpdateRowCount() {
    TGridDataLink& link = grid_.DataLink();
    if (PageRows() != link.BufferCount())
        link.SetBufferCount(PageRows());
    dataRows_ = std::max(link.RecordCount(), 1);

    const int dataEnd = grid_.TitleOffset() + dataRows_;
    const int footers = grid_.FooterRowCount();
    const int spacer = footers > 0 ? dataEnd : -1;
    if (const int old = std::exchange(spacerRow_, spacer); old != spacer && old >= 0)
        grid_.SetRowHeight(old, grid_.DefaultRowHeight());
    grid_.SetRowCount(footers > 0 ? dataEnd + 1 + footers : dataEnd);
    grid_.SetFixedRows(grid_.TitleOffset());
    if (footers > 0)
        grid_.SetRowHeight(spacer, Room().SpacerHeight(dataRows_));
    if (grid_.Row() >= dataEnd)
        grid_.SetRow(dataEnd - 1);
}

void TGridLayout::RefreshCurrentCell() {
    if (grid_.SelectedField() != grid_.editOrigin_.field)
        grid_.WritePendingEdit();
    const TColumn* current = grid_.SelectedColumn();
    if (const TColumnsList visible = grid_.VisibleColumns(); current && !current->Visible() && !visible.isEmpty())
        grid_.SetSelectedIndex(visible.first()->Index());
    grid_.ApplyImeMode();
    if (!grid_.DataLink().Modified())
        grid_.InvalidateEditor();
}

void TGridLayout::Resized() {
    if (grid_.AutoFitColWidths() || updateLock_ > 0)
        return Changed();
    UpdateRowCount();
    grid_.UpdateActive();
}

void TGridLayout::WidthSet(TColumn& column, int before) {
    if (grid_.AutoFitColWidths() && !grid_.IsLoading() && column.Visible() && column.Width() != before)
        ResizeShare(grid_.VisibleColumns(), column, before, column.Width(), false);
}

void TGridLayout::ColumnsRemoved() {
    leaves_.clear();
    headTree_.FreeAllChild();
    grid_.Selection().Columns().Refresh();
}

void TGridLayout::RawWidthsChanged() {
    const bool hasColumns = grid_.ActiveDataSet() || grid_.Columns().State() == TColumnsState::Customized;
    if (!hasColumns || layoutLock_ > 0 || grid_.IsLoading())
        return;
    const TLayoutBatch batch(grid_);
    const TColumnsList visible = grid_.VisibleColumns();
    for (TColumn* column : visible) {
        const int width = column->LimitWidth(grid_.ColWidth(column->Index() + grid_.IndicatorOffset()));
        if (width == column->Width())
            continue;
        if (!grid_.AutoFitColWidths())
            column->SetWidth(width);
        else if (column->AutoFitColWidth())
            ResizeShare(visible, *column, column->Width(), width, grid_.Has(dghResizeWholeRightPart));
        else
            column->SetFittedWidth(width);
    }
}

void TGridLayout::RowSized() {
    if (layoutLock_ > 0)
        return;
    const TLayoutBatch batch(grid_);
    for (int row = grid_.TitleOffset(); row < grid_.RowCount(); ++row) {
        if (row != spacerRow_ && grid_.RowHeight(row) != grid_.DefaultRowHeight()) {
            grid_.SetRowHeight(grid_.RowHeight(row));
            grid_.SetRowLines(0);
            return;
        }
    }
}

void TGridLayout::SetAutoFit(bool fit) {
    if (!Store(grid_.shape_.autoFitColWidths, fit) || grid_.IsLoading())
        return;
    const TLayoutBatch batch(grid_);
    for (TColumn* column : grid_.Columns().Items()) {
        if (fit)
            column->SetBaseWidth(column->Width());
        else
            column->SetWidth(column->BaseWidth());
    }
}

TRowKind TGridLayout::RowKind(int row) const {
    if (row < grid_.TitleOffset())
        return TRowKind::Title;
    if (row < grid_.TitleOffset() + dataRows_)
        return TRowKind::Data;
    return row < FirstFooterRow() ? TRowKind::Spacer : TRowKind::Footer;
}

int TGridLayout::FirstFooterRow() const {
    return grid_.TitleOffset() + dataRows_ + 1;
}

int TGridLayout::TextMargin() const {
    return grid_.Flat() ? 2 : 4;
}

int TGridLayout::ScrollButtonWidth() const {
    return StandardButtonWidth(grid_.Flat());
}

int TGridLayout::InCellButtonHeight() const {
    const int width = ScrollButtonWidth();
    return grid_.DefaultRowHeight() <= MulDiv(width, 3, 2) ? grid_.DefaultRowHeight() : width;
}

bool TGridLayout::WrapsTitles() const {
    return grid_.UseMultiTitle() || grid_.TitleHeight() != 0 || grid_.TitleLines() != 0;
}

QRect TGridLayout::TitleRect(int dataCol) const {
    const QRect rect = grid_.Has(dgTitles) ? grid_.CellRect(dataCol + grid_.IndicatorOffset(), 0) : QRect();
    return rect.isEmpty() ? rect : LeafBand(dataCol, rect);
}

QRect TGridLayout::LeafBand(int dataCol, QRect cell) const {
    // The bands add up to a little more than the title row is high, so the caption is measured from the cell's foot.
    if (const THeadTreeNode* leaf = Leaf(dataCol))
        cell.setTop(std::min(cell.bottom() + 1 - leaf->Height + CaptionDrop, cell.bottom()));
    return cell;
}

}  // namespace grid
