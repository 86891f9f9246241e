#include "grid/input/DragSelection.h"

#include <algorithm>

#include "grid/DataGrid.h"
#include "grid/input/RecordRange.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/grid/BookmarkList.h"
#include "platform/ui/grid/GridDataLink.h"

namespace grid {

namespace {

// In milliseconds.
constexpr int SlowestScroll = 200;
constexpr int ColumnsGainPerPixel = 10;
constexpr int RecordsGainPerPixel = 15;

int Beyond(int position, int first, int last) {
    return position < first ? position - first : std::max(position - last, 0);
}

int Sign(int number) {
    return (number > 0) - (number < 0);
}

}  // namespace

TDragSelection::TDragSelection(TCustomDataGrid& grid, TRecordRange& range) : grid_(grid), range_(range) {
    QObject::connect(&scroll_, &QTimer::timeout, &scroll_, GuardedSlot([this] { Tick(); }));
}

void TDragSelection::BeginRecords(TGridCoord cell, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        range_.ExtendBy(cell.row - grid_.Row());
        grid_.MoveToCell({cell.col, grid_.Row()});
    } else {
        grid_.MoveToCell(cell);
        const bool toggles = modifiers.testFlag(Qt::ControlModifier);
        if (!toggles)
            grid_.ClearSelection();
        range_.Begin(!toggles || !grid_.SelectedRows().CurrentRowSelected());
    }
    mode_ = TMode::Records;
}

void TDragSelection::BeginRectangle(TGridCoord cell, Qt::KeyboardModifiers modifiers) {
    TDataGridSelection& selection = grid_.Selection();
    const TDataSet& dataSet = *grid_.ActiveDataSet();
    corner_.reset();
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        if (selection.SelectionType() != gstRectangle)
            corner_ = {grid_.SelectedIndex(), dataSet.Bookmark()};
        mode_ = TMode::Rectangle;
        return Follow(cell);
    }
    grid_.MoveToCell(cell);
    if (selection.SelectionType() == gstRectangle)
        selection.Clear();
    else if (!modifiers.testFlag(Qt::ControlModifier))
        grid_.ClearSelection();
    corner_ = {cell.col - grid_.IndicatorOffset(), dataSet.Bookmark()};
    mode_ = TMode::Rectangle;
}

void TDragSelection::BeginColumns(TColumn& column, Qt::KeyboardModifiers modifiers) {
    TDataGridSelectionCols& columns = grid_.Selection().Columns();
    if (modifiers.testFlag(Qt::ShiftModifier))
        columns.SelectShift(column);
    else if (modifiers.testFlag(Qt::ControlModifier))
        columns.InvertSelect(column);
    else
        columns.Select(column, false);
    mode_ = TMode::Columns;
}

void TDragSelection::Move(QPoint point) {
    if (mode_ == TMode::None || !grid_.ActiveDataSet())
        return End();
    point_ = grid_.Mirrored(point);
    Follow(NearestCell());
    KeepTime();
}

void TDragSelection::End() {
    mode_ = TMode::None;
    scroll_.stop();
}

void TDragSelection::Tick() {
    if (!grid_.ActiveDataSet())
        return End();
    const QPoint overshoot = Overshoot();
    grid_.SetLeftCol(grid_.ColAxis().Step(grid_.LeftCol(), Sign(overshoot.x())));
    const TGridCoord cell = NearestCell();
    Follow({cell.col, cell.row + Sign(overshoot.y())});
    KeepTime();
}

void TDragSelection::KeepTime() {
    const QPoint overshoot = Overshoot();
    if (overshoot.isNull() || mode_ == TMode::None)
        return scroll_.stop();
    const int gain = mode_ == TMode::Columns ? ColumnsGainPerPixel : RecordsGainPerPixel;
    const int interval = std::max(SlowestScroll - gain * std::max(std::abs(overshoot.x()), std::abs(overshoot.y())), 0);
    if (!scroll_.isActive() || scroll_.interval() != interval)
        scroll_.start(interval);
}

QPoint TDragSelection::Overshoot() const {
    // Records are selected from within the indicator column.
    const int left = mode_ == TMode::Records ? 0 : grid_.ColAxis().FixedExtent();
    const int top = grid_.RowAxis().FixedExtent();
    const int bottom = top + grid_.VisibleDataRowCount() * grid_.RowAxis().Pitch(grid_.TitleOffset()) - 1;
    return {Beyond(point_.x(), left, grid_.ClientWidth() - 1),
            mode_ == TMode::Columns ? 0 : Beyond(point_.y(), top, bottom)};
}

TGridCoord TDragSelection::NearestCell() const {
    const TGridAxis& cols = grid_.ColAxis();
    const int indicatorWidth = grid_.IndicatorOffset() > 0 ? cols.Pitch(0) : 0;
    const int x = std::max(point_.x(), indicatorWidth);
    const int col =
        x < cols.FixedExtent() ? cols.IndexAt(x, grid_.ClientWidth()) : cols.NearestIndex(x, grid_.ClientWidth());
    const int row = grid_.RowAxis().NearestIndex(point_.y(), grid_.ClientHeight());
    return {col, std::clamp(row, grid_.TitleOffset(), grid_.TitleOffset() + grid_.VisibleDataRowCount() - 1)};
}

void TDragSelection::Follow(TGridCoord cell) {
    if (mode_ == TMode::Records)
        return range_.MoveBy(cell.row - grid_.Row());
    TColumn* column = grid_.ColumnAt(cell.col - grid_.IndicatorOffset());
    if (!column)
        return;
    if (mode_ == TMode::Columns)
        return grid_.Selection().Columns().SelectShift(*column);

    grid_.MoveToCell(cell);
    const std::pair here(column->Index(), grid_.DataSet()->Bookmark());
    // A record that is not posted has no bookmark to hold a corner.
    if (corner_ == here || !here.second)
        return;
    TDataGridSelectionRect& rect = grid_.Selection().Rect();
    if (const auto corner = std::exchange(corner_, std::nullopt))
        rect.Select(corner->first, corner->second ? corner->second : here.second, false);
    rect.Select(here.first, here.second, true);
}

}  // namespace grid
