#include "grid/input/ToolTipsWindow.h"

#include <QPainter>
#include <QScreen>

namespace grid {

namespace {

// The frame lies on the grid lines, and the text where the cell has it.
constexpr QMargins Frame(1, 1, 1, 1);
constexpr int Inset = 2;

}  // namespace

TToolTipsWindow::TToolTipsWindow(QWidget& viewport) : QWidget(&viewport, Qt::ToolTip | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TToolTipsWindow::Show(const TCellHint& hint) {
    hint_ = hint;
    const QRect screen = parentWidget()->screen()->availableGeometry();
    const int room = (hint.wordWrap ? hint.place.width() : screen.width() - 2) - 2 * Inset;
    const QSize text = WrappedTextSize(hint.font.ToQFont(), hint.text, room) + QSize(2 * Inset + 1, Inset + 1);
    QRect rect(parentWidget()->mapToGlobal(hint.place.topLeft()), text.expandedTo(hint.place.size()));
    if (hint.alignment != taLeftJustify)
        rect.translate((hint.place.width() - rect.width()) / (hint.alignment == taCenter ? 2 : 1), 0);
    rect += Frame;
    rect.moveTo(std::max(std::min(rect.left(), screen.right() + 1 - rect.width()), screen.left()),
                std::max(std::min(rect.top(), screen.bottom() + 1 - rect.height()), screen.top()));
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
