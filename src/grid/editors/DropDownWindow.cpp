#include "grid/editors/DropDownWindow.h"

#include <algorithm>

#include <QWheelEvent>
#include <QWidget>

namespace grid {

void MakeDropDownWindow(QWidget& widget) {
    widget.setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    widget.setAttribute(Qt::WA_ShowWithoutActivating);
    widget.setFocusPolicy(Qt::NoFocus);
}

int WholeRowsHeight(const QWidget& window, int height) {
    const int row = window.sizeIncrement().height();
    const int base = window.baseSize().height();
    return row > 0 ? base + std::max((height - base) / row, 1) * row : height;
}

TDropDownPlace PlaceDropDown(const QRect& editor, QSize size, const QRect& workArea) {
    const int roomBelow = workArea.bottom() - editor.bottom();
    const int roomAbove = editor.top() - workArea.top();
    const bool below = size.height() <= roomBelow || roomBelow >= roomAbove;
    size = size.boundedTo({workArea.width(), below ? roomBelow : roomAbove});

    const int leftAtEdge = workArea.right() + 1 - size.width();
    const bool movedLeft = editor.left() > leftAtEdge;
    const QPoint topLeft(std::clamp(editor.left(), workArea.left(), leftAtEdge),
                         below ? editor.bottom() + 1 : editor.top() - size.height());
    const Qt::Corner corner = below ? (movedLeft ? Qt::BottomLeftCorner : Qt::BottomRightCorner)
                                    : (movedLeft ? Qt::TopLeftCorner : Qt::TopRightCorner);
    return {QRect(topLeft, size), corner};
}

int TWheelNotches::Take(const QWheelEvent& event) {
    turned_ -= event.angleDelta().y();
    const int notches = turned_ / QWheelEvent::DefaultDeltasPerStep;
    turned_ %= QWheelEvent::DefaultDeltasPerStep;
    return notches;
}

}  // namespace grid
