#include "platform/ui/grid/GridDrag.h"

#include <algorithm>

#include <QPainter>
#include <QScopeGuard>

#include "platform/ui/Application.h"
#include "platform/ui/grid/CustomGrid.h"

namespace {

constexpr int AutoScrollInterval = 60;
// Anything smaller could not be found and grabbed again.
constexpr int SmallestSize = 2;

}  // namespace

TGridDrag::TGridDrag(TCustomGrid& grid) : grid_(grid) {
    autoScroll_.setInterval(AutoScrollInterval);
    QObject::connect(&autoScroll_, &QTimer::timeout, GuardedSlot([this] { Tick(); }));
}

TGridDrag::TGrip TGridDrag::BorderAt(QPoint point) const {
    const TGridAxis& cols = grid_.ColAxis();
    const TGridAxis& rows = grid_.RowAxis();
    if (grid_.GridOptions().testFlag(TGridOption::ColSizing) && point.y() < rows.FixedExtent()) {
        const int col = cols.BorderAt(point.x(), grid_.ClientWidth());
        if (col >= 0 && grid_.CanSizeColumn(col))
            return {TGridState::ColSizing, col};
    }
    if (grid_.GridOptions().testFlag(TGridOption::RowSizing) && point.x() < cols.FixedExtent()) {
        const int row = rows.BorderAt(point.y(), grid_.ClientHeight());
        if (row >= rows.FixedCount())
            return {TGridState::RowSizing, row};
    }
    return {};
}

void TGridDrag::Press(QPoint point) {
    point_ = pressPoint_ = point;
    grip_ = BorderAt(point);
    if (State() == TGridState::Normal)
        return PressCell(grid_.MouseCoord(grid_.Mirrored(point)));
    pressSize_ = State() == TGridState::ColSizing ? grid_.ColWidth(grip_.index) : grid_.RowHeight(grip_.index);
    grid_.Invalidate();
}

void TGridDrag::PressCell(TGridCoord cell) {
    if (cell.col < grid_.FixedCols())
        return;
    if (cell.row < grid_.FixedRows()) {
        if (grid_.GridOptions().testFlag(TGridOption::ColMoving))
            StartMoving(cell.col);
    } else if (cell == TGridCoord{grid_.Col(), grid_.Row()} && grid_.GridOptions().testFlag(TGridOption::Editing)) {
        grid_.ShowEditor();
    } else {
        grid_.MoveCurrent(cell.col, cell.row);
        grip_.state = TGridState::Selecting;
    }
}

void TGridDrag::StartMoving(int col) {
    grip_ = {TGridState::ColMoving, col};
    moveTarget_ = col;
}

void TGridDrag::Move(QPoint point) {
    point_ = point;
    switch (State()) {
    case TGridState::Normal:
        return;
    case TGridState::ColSizing:
    case TGridState::RowSizing:
        if (SizesLive())
            grid_.SetColWidth(grip_.index, DraggedSize());
        grid_.Invalidate();
        return;
    case TGridState::Selecting:
        if (const TGridCoord cell = grid_.MouseCoord(grid_.Mirrored(point));
            cell.col >= grid_.FixedCols() && cell.row >= grid_.FixedRows())
            grid_.MoveCurrent(cell.col, cell.row);
        break;
    case TGridState::ColMoving:
        moveTarget_ = grid_.ColAxis().NearestIndex(point.x(), grid_.ClientWidth());
        grid_.Invalidate();
        break;
    }
    if (!EdgesPassed())
        autoScroll_.stop();
    else if (!autoScroll_.isActive())
        autoScroll_.start();
}

void TGridDrag::Release(QPoint point) {
    point_ = point;
    const auto end = qScopeGuard([this] { End(); });
    switch (State()) {
    case TGridState::Normal:
        break;
    case TGridState::Selecting:
        End();
        grid_.Click();
        break;
    case TGridState::ColSizing:
        // A fixed column, which only a grid that allows it lets be sized, keeps its width when dragged shut.
        if (SizesLive() || grip_.index >= grid_.FixedCols() || pressSize_ + (point_ - pressPoint_).x() > 1)
            grid_.SetColWidth(grip_.index, DraggedSize());
        break;
    case TGridState::RowSizing:
        grid_.SetRowHeight(grip_.index, DraggedSize());
        break;
    case TGridState::ColMoving:
        if (moveTarget_ != grip_.index && std::max(moveTarget_, grip_.index) < grid_.ColCount())
            grid_.MoveColumn(grip_.index, moveTarget_);
        break;
    }
}

void TGridDrag::Cancel() {
    if (SizesLive())
        grid_.SetColWidth(grip_.index, pressSize_);
    End();
}

void TGridDrag::End() {
    if (State() != TGridState::Normal)
        grid_.Invalidate();
    grip_ = {};
    autoScroll_.stop();
}

void TGridDrag::PaintTrace(QPainter& painter) const {
    const int width = grid_.ClientWidth();
    const int height = grid_.ClientHeight();
    const QColor ink = grid_.palette().color(QPalette::Text);
    const QBrush dots(ink, Qt::Dense4Pattern);
    if (State() == TGridState::ColSizing && !SizesLive()) {
        painter.fillRect(grid_.Mirrored(QRect(SizedStart() + DraggedSize(), 0, 1, height)), dots);
    } else if (State() == TGridState::RowSizing) {
        painter.fillRect(QRect(0, SizedStart() + DraggedSize(), width, 1), dots);
    } else if (State() == TGridState::ColMoving && moveTarget_ != grip_.index) {
        const TGridSpan target = grid_.ColAxis().SpanOf(moveTarget_, moveTarget_, width);
        const int x = moveTarget_ > grip_.index ? std::min(target.End(), width - 1) : target.start - 1;
        painter.fillRect(grid_.Mirrored(QRect(x - 1, 0, 3, height)), ink);
    }
}

void TGridDrag::Tick() {
    const Qt::Edges edges = EdgesPassed();
    if (State() == TGridState::Selecting) {
        grid_.TimedScroll(edges);
    } else {
        const int step = edges.testFlag(Qt::RightEdge) - edges.testFlag(Qt::LeftEdge);
        grid_.SetLeftCol(grid_.ColAxis().Step(grid_.LeftCol(), step));
        Move(point_);
    }
}

Qt::Edges TGridDrag::EdgesPassed() const {
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point_.x() < grid_.ColAxis().FixedExtent());
    edges.setFlag(Qt::RightEdge, point_.x() >= grid_.ClientWidth());
    if (State() == TGridState::Selecting) {
        edges.setFlag(Qt::TopEdge, point_.y() < grid_.RowAxis().FixedExtent());
        edges.setFlag(Qt::BottomEdge, point_.y() >= grid_.ClientHeight());
    }
    return edges;
}

int TGridDrag::SizedStart() const {
    return State() == TGridState::ColSizing
               ? grid_.ColAxis().SpanOf(grip_.index, grip_.index, grid_.ClientWidth()).start
               : grid_.RowAxis().SpanOf(grip_.index, grip_.index, grid_.ClientHeight()).start;
}

int TGridDrag::DraggedSize() const {
    const QPoint travel = point_ - pressPoint_;
    if (State() == TGridState::RowSizing)
        return std::max(pressSize_ + travel.y(), SmallestSize);
    return grid_.LimitColWidth(grip_.index, std::max(pressSize_ + travel.x(), SmallestSize));
}

bool TGridDrag::SizesLive() const {
    return State() == TGridState::ColSizing && grid_.GridOptions().testFlag(TGridOption::LiveColSizing);
}
