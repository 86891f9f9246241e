#include "grid/input/GridMouse.h"

#include <QApplication>
#include <QMouseEvent>

#include "grid/DataGrid.h"
#include "grid/columns/ColumnValues.h"
#include "grid/editors/DataGridInplaceEdit.h"
#include "grid/input/EditActions.h"
#include "grid/input/GridCursors.h"
#include "grid/input/GridInput.h"
#include "platform/data/DataSet.h"
#include "platform/ui/grid/BookmarkList.h"
#include "platform/ui/grid/GridDataLink.h"

namespace grid {

namespace {

// The strip at the foot of a title in which a press selects the column.
constexpr int ColumnGripHeight = 7;

bool Holds(const QMouseEvent& event, Qt::KeyboardModifier key) {
    return event.modifiers().testFlag(key);
}

}  // namespace

bool TGridMouse::IsDataRow(TGridCoord cell) const {
    return cell.IsValid() && grid_.ActiveDataSet() && grid_.Layout().RowKind(cell.row) == TRowKind::Data;
}

TColumn* TGridMouse::ColumnOf(TGridCoord cell) const {
    return grid_.ColumnAt(cell.col - grid_.IndicatorOffset());
}

bool TGridMouse::IsSelected(TGridCoord cell) const {
    const auto view = grid_.DataLink().ViewRow(cell.row - grid_.TitleOffset());
    return grid_.Selection().DataCellSelected(cell.col - grid_.IndicatorOffset(), grid_.DataSet()->Bookmark());
}

bool TGridMouse::SelectsColumnAt(QPoint point) const {
    const TColumn* column = ColumnOf(grid_.MouseCoord(point));
    if (!column || !grid_.ActiveDataSet() || !grid_.CanSelectType(gstColumns))
        return false;
    const QRect title = grid_.Layout().TitleRect(column->Index());
    return title.contains(point) && point.y() > title.bottom() - ColumnGripHeight;
}

std::optional<QCursor> TGridMouse::CursorAt(QPoint point) const {
    if (grid_.SizingAt(point) != TGridState::Normal)
        return std::nullopt;
    if (SelectsColumnAt(point))
        return SelectColumnCursor();
    const TGridCoord cell = grid_.MouseCoord(point);
    if (IsDataRow(cell) && cell.col < grid_.IndicatorOffset() && grid_.CanSelectType(gstRecordBookmarks) &&
        !grid_.DataSet()->IsEmpty())
        return SelectRecordCursor(grid_.isRightToLeft());
    return std::nullopt;
}

int TGridMouse::LimitColWidth(int col, int width) const {
    const TColumn* sized = ColumnOf({col, 0});
    if (!sized)
        return width;
    if (grid_.AutoFitColWidths() && grid_.Has(dghTraceColSizing)) {
        const int line = grid_.ColAxis().LineWidth();
        int room = std::max(grid_.ClientWidth(), grid_.MinAutoFitWidth()) - line -
                   grid_.IndicatorOffset() * grid_.ColAxis().Pitch(0);
        for (const TColumn* column : grid_.VisibleColumns()) {
            const bool givesWay = column->Index() > sized->Index() && column->AutoFitColWidth();
            if (column != sized)
                room -= (givesWay ? std::max(column->MinWidth(), 1) : column->Width()) + line;
        }
        width = std::min(width, std::max(room, sized->Width()));
    }
    return sized->LimitWidth(width);
}

bool TGridMouse::Press(const QMouseEvent& event) {
    if (!grid_.AcquireFocus() || event.button() != Qt::LeftButton)
        return true;
    Cancel();
    press_ = {.point = event.pos()};
    const TGridCoord cell = grid_.MouseCoord(event.pos());
    if (grid_.SizingAt(event.pos()) != TGridState::Normal) {
        press_.reshaped = true;
        grid_.CloseEditor();
        return false;
    }
    if (event.type() == QEvent::MouseButtonDblClick) {
        DoubleClick(cell, Holds(event, Qt::ShiftModifier));
        return false;
    }
    if (IsDataRow(cell))
        PressData(cell, event);
    else if (cell.IsValid() && cell.row < grid_.TitleOffset())
        PressTitle(cell, event);
    return true;
}

void TGridMouse::DoubleClick(TGridCoord cell, bool shift) {
    TColumn* column = IsDataRow(cell) && cell.row == grid_.Row() ? ColumnOf(cell) : nullptr;
    if (column && StepsWithoutEditor(*column) && column->DblClickNextVal())
        column->StepFieldValue(shift ? -1 : 1);
}

void TGridMouse::PressTitle(TGridCoord cell, const QMouseEvent& event) {
    TColumn* column = ColumnOf(cell);
    if (!column) {
        if (!grid_.CanSelectType(gstAll))
            return;
        if (grid_.Selection().SelectionType() == gstNon)
            ExecuteAction(grid_, geaSelectAll);
        else
            grid_.Selection().Clear();
    } else if (SelectsColumnAt(event.pos())) {
        grid_.WritePendingEdit();
        selection_.BeginColumns(*column, event.modifiers());
    } else if (!titles_.Press(column->Index(), event.pos()) && !grid_.Has(dgColumnResize) && grid_.ActiveDataSet()) {
        grid_.MoveToCell({cell.col, grid_.Row()});
    }
}

void TGridMouse::PressData(TGridCoord cell, const QMouseEvent& event) {
    const bool wasCurrent = cell == TGridCoord{grid_.Col(), grid_.Row()};
    const bool shift = Holds(event, Qt::ShiftModifier);
    const bool indicator = cell.col < grid_.IndicatorOffset();
    const bool automatic = grid_.DragMode() == dmAutomatic;
    press_.inSelection = automatic && grid_.Has(dgMultiSelect) && !shift && IsSelected(cell);
    {
        const TUpdateBatch batch(grid_);
        grid_.CloseEditor();
        if (press_.inSelection) {
            grid_.MoveToCell(cell);
        } else if ((indicator || grid_.Has(dgRowSelect)) && grid_.CanSelectType(gstRecordBookmarks)) {
            selection_.BeginRecords(cell, event.modifiers());
        } else if (!indicator && grid_.CanSelectType(gstRectangle)) {
            selection_.BeginRectangle(cell, event.modifiers());
        } else {
            grid_.MoveToCell(cell);
            if (!shift && !Holds(event, Qt::ControlModifier))
                grid_.ClearSelection();
        }
    }
    press_.mayDrag = press_.inSelection || (automatic && !grid_.Has(dgMultiSelect));
    if (press_.inSelection)
        return;
    // Ending an edit may have shifted the rows.
    cell.row = grid_.Row();
    OpenEditor(cell, event.pos(), wasCurrent);
    if (const TColumn* column = ColumnOf(cell); column && StepsWithoutEditor(*column))
        press_.steppedCell = cell;
}

void TGridMouse::OpenEditor(TGridCoord cell, QPoint point, bool wasCurrent) {
    const TColumn* column = cell.col == grid_.Col() ? ColumnOf(cell) : nullptr;
    const QRect rect = grid_.Mirrored(grid_.CellRect(cell.col, cell.row));
    const bool onButton = column && column->AlwaysShowEditButton() &&
                          grid_.Mirrored(point).x() > rect.right() - column->InCellButtonsWidth();
    if (wasCurrent || onButton || grid_.Has(dgAlwaysShowEditor))
        grid_.ShowEditor();
    if (TDataGridInplaceEdit* editor = grid_.ShownEditor(); editor && onButton && editor->PressButtonAt(point)) {
        selection_.End();
        press_.mayDrag = false;
    }
}

bool TGridMouse::Move(const QMouseEvent& event) {
    // A menu or a message box may have kept the release from the grid.
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        Cancel();
        return false;
    }
    if (press_.mayDrag && (event.pos() - press_.point).manhattanLength() >= QApplication::startDragDistance()) {
        Cancel();
        grid_.Input().DragAndDrop.Start();
        return true;
    }
    titles_.Move(event.pos());
    selection_.Move(event.pos());
    press_.reshaped |= grid_.GridState() != TGridState::Normal;
    return !press_.reshaped;
}

void TGridMouse::Release(const QMouseEvent& event) {
    const bool control = Holds(event, Qt::ControlModifier);
    selection_.End();
    press_.mayDrag = false;
    if (std::exchange(press_.inSelection, false) && grid_.ActiveDataSet()) {
        if (control && grid_.Has(dgRowSelect))
            grid_.SelectedRows().SetCurrentRowSelected(!grid_.SelectedRows().CurrentRowSelected());
        else
            grid_.ClearSelection();
    }
    titles_.Release(event.pos(), control);
}

void TGridMouse::Click(const QMouseEvent& event) {
    const TPress press = std::exchange(press_, {});
    const TGridCoord cell = grid_.MouseCoord(event.pos());
    if (press.reshaped && grid_.Has(dgAlwaysShowEditor))
        grid_.ShowEditor();
    if (press.reshaped || !ColumnOf(cell))
        return;
    if (cell.row < grid_.TitleOffset())
        return grid_.TitleClick(*ColumnOf(cell));
    if (IsDataRow(cell) && grid_.SelectedColumn())
        grid_.CellClick(*grid_.SelectedColumn());
    // The handler may have changed the columns or the record.
    TColumn* column = cell == press.steppedCell && cell.row == grid_.Row() ? ColumnOf(cell) : nullptr;
    if (column && !column->DblClickNextVal())
        column->StepFieldValue(Holds(event, Qt::ShiftModifier) ? -1 : 1);
}

void TGridMouse::Cancel() {
    titles_.Cancel();
    selection_.End();
    press_ = {.point = press_.point, .reshaped = press_.reshaped};
}

}  // namespace grid
