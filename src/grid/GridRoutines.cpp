#include "grid/GridRoutines.h"

#include <QApplication>
#include <QStyle>

#include "platform/ui/grid/CustomGrid.h"

namespace grid {

namespace {

QSize& LoadedCheckBoxSize() {
    static QSize size;
    return size;
}

}  // namespace

void RaiseGridError(const QString& message) {
    throw EInvalidGridOperation(message);
}

bool PointInRect(int x, int y, const QRect& rect) {
    return x >= rect.left() && x <= rect.right() && y >= rect.top() && y <= rect.bottom();
}

void InvalidateGridRow(TCustomGrid& grid, int row) {
    for (int col = 0; col < grid.ColCount(); ++col)
        grid.InvalidateCell(col, row);
}

void LoadCheckBoxSize() {
    const QStyle& style = *QApplication::style();
    LoadedCheckBoxSize() = {style.pixelMetric(QStyle::PM_IndicatorWidth),
                            style.pixelMetric(QStyle::PM_IndicatorHeight)};
}

QSize SystemCheckBoxSize() {
    if (LoadedCheckBoxSize().isEmpty())
        LoadCheckBoxSize();
    return LoadedCheckBoxSize();
}

}  // namespace grid
