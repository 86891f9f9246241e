#include "grid/input/ToolTipsWindow.h"

#include <QPainter>
#include <QScreen>

namespace grid {

namespace {

constexpr QMargins Frame(1, 1, 1, 1);
constexpr int Inset = 2;
// Out of line with the cells, or the hint would read as the next row's text.
constexpr QPoint Offset(12, 4);

}  // namespace

TToolTipsWindow::TToolTipsWindow(QWidget& viewport) : QWidget(&viewport, Qt::ToolTip) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TToolTipsWindow::Show(const TCellHint& hint) {
    hint_ = hint;
    const QRect screen = parentWidget()->screen()->availableGeometry();
    const int room = (hint.wordWrap ? hint.place.width() : screen.width() - 2) - 2 * Inset;
    const QSize text = WrappedTextSize(hint.font.ToQFont(), hint.text, room) + QSize(2 * Inset + 1, Inset + 1);
    // Never over the cell itself: the mouse would leave the grid for the hint, and so end it.
    const QRect cell(parentWidget()->mapToGlobal(hint.place.topLeft()), hint.place.size());
    QRect rect = QRect(cell.bottomLeft() + Offset, text) + Frame;
    if (hint.alignment != taLeftJustify)
        rect.translate((cell.width() - text.width()) / (hint.alignment == taCenter ? 2 : 1), 0);
    if (rect.bottom() > screen.bottom())
        rect.moveBottom(cell.top() - 1);
    rect.moveLeft(std::max(std::min(rect.left(), screen.right() + 1 - rect.width()), screen.left()));
    setGeometry(rect);
    show();
    update();
}

void TToolTipsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), clWindowFrame.ToQColor());
    painter.fillRect(rect() - Frame, hint_.background.ToQColor());
    painter.setFont(hint_.font.ToQFont());
    painter.setPen(hint_.font.Color().ToQColor());
    DrawCellText(
        painter, rect() - Frame, hint_.text,
        {.dx = Inset, .dy = Inset, .alignment = hint_.alignment, .wordWrap = true, .rightToLeft = isRightToLeft()});
}

}  // namespace grid
