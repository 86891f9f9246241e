#include "grid/input/DragAndDrop.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

#include "grid/DataGrid.h"

namespace grid {

TDragAndDrop::TDragAndDrop(TCustomDataGrid& grid) : grid_(grid) {
    grid.viewport()->setAcceptDrops(true);
    grid.viewport()->installEventFilter(this);
}

void TDragAndDrop::Start() {
    const QPointer grid = &grid_;
    emit grid->OnStartDrag();
    const QPointer drag = new QDrag(grid);
    drag->setMimeData(new QMimeData);
    drag->mimeData()->setData("application/x-morvandel-grid", {});
    if (!grid->DragCursor().isNull())
        drag->setDragCursor(grid->DragCursor(), Qt::MoveAction);
    const bool dropped = drag->exec(Qt::MoveAction) != Qt::IgnoreAction;
    if (grid)
        emit grid->OnEndDrag(dropped && drag ? drag->target() : nullptr);
}

bool TDragAndDrop::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    if (!grid_.OnDragOver)
        return false;
    auto& drop = static_cast<QDropEvent&>(*event);
    const QPoint point = drop.position().toPoint();
    bool accept = true;
    // A drag that is refused on entering is not heard of again, wherever it moves.
    if (type != QEvent::DragEnter)
        grid_.OnDragOver(drop.source(), point, accept);
    drop.setAccepted(accept);
    if (accept && type == QEvent::Drop)
        emit grid_.OnDragDrop(drop.source(), point);
    return true;
}

}  // namespace grid
