#include "grid/input/TitlePress.h"

#include <utility>

#include "grid/DataGrid.h"

namespace grid {

namespace {

// A hand that clicks may slip by so many pixels.
constexpr int ClickSlack = 3;

}  // namespace

bool TTitlePress::Press(int dataCol, QPoint point) {
    bool enabled = grid_.Columns()[dataCol].Title().TitleButton() && grid_.Layout().TitleRect(dataCol).contains(point);
    if (enabled)
        grid_.CheckButton(dataCol, enabled);
    dataCol_ = dataCol;
    pressPoint_ = point;
    buttonHeld_ = enabled;
    ShowDown(enabled);
    return enabled;
}

void TTitlePress::Move(QPoint point) {
    if (dataCol_ < 0)
        return;
    if (!grid_.Has(dgColumnResize) || std::abs(point.x() - pressPoint_.x()) <= ClickSlack)
        return ShowDown(IsOverButton(point));
    const int col = dataCol_ + grid_.IndicatorOffset();
    Cancel();
    grid_.StartColumnMoving(col);
}

void TTitlePress::Release(QPoint point, bool control) {
    const int dataCol = IsOverButton(point) ? dataCol_ : -1;
    Cancel();
    if (TColumn* column = grid_.ColumnAt(dataCol))
        grid_.TitleBtnClick(dataCol, *column);
    // The handler may have changed the columns.
    TColumn* column = grid_.ColumnAt(dataCol);
    if (!column)
        return;
    sortChangePending_ = control;
    if (grid_.Has(dghAutoSortMarking))
        column->Title().SetNextSortMarkerValue(control);
    if (!control)
        grid_.SortMarkingChanged();
}

void TTitlePress::Cancel() {
    ShowDown(false);
    dataCol_ = -1;
    buttonHeld_ = false;
}

void TTitlePress::KeyUp(int key) {
    if (key == Qt::Key_Control && std::exchange(sortChangePending_, false))
        grid_.SortMarkingChanged();
}

bool TTitlePress::IsOverButton(QPoint point) const {
    return buttonHeld_ && grid_.Layout().TitleRect(dataCol_).contains(point);
}

void TTitlePress::ShowDown(bool down) {
    if (Store(grid_.Interaction().downTitle, down ? dataCol_ : -1))
        grid_.InvalidateRow(0);
}

}  // namespace grid
