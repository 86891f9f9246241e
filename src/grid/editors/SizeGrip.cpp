#include "grid/editors/SizeGrip.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "grid/editors/ButtonPainting.h"
#include "grid/editors/DropDownWindow.h"

namespace grid {

TSizeGrip::TSizeGrip(QAbstractScrollArea& list) : QWidget(&list), list_(list) {
    resize(ScrollBarWidth(), ScrollBarWidth());
    setAttribute(Qt::WA_NoMousePropagation);
    list.viewport()->installEventFilter(this);
    UpdateShape();
}

void TSizeGrip::SetPosition(Qt::Corner corner) {
    position_ = corner;
    UpdateShape();
}

void TSizeGrip::ChangeGripPosition(Qt::Edge edge) {
    const bool left = edge == Qt::LeftEdge || (AtLeft() && edge != Qt::RightEdge);
    if (edge == Qt::TopEdge || (AtTop() && edge != Qt::BottomEdge))
        SetPosition(left ? Qt::TopLeftCorner : Qt::TopRightCorner);
    else
        SetPosition(left ? Qt::BottomLeftCorner : Qt::BottomRightCorner);
}

void TSizeGrip::SetTriangleShape(bool triangle) {
    triangleShape_ = triangle;
    UpdateShape();
}

QTransform TSizeGrip::Mirror() const {
    return QTransform(AtLeft() ? -1 : 1, 0, 0, AtTop() ? -1 : 1, AtLeft() ? width() : 0, AtTop() ? height() : 0);
}

void TSizeGrip::UpdateShape() {
    if (triangleShape_)
        setMask(Mirror().map(QPolygon({{0, height()}, {width(), height()}, {width(), 0}})));
    else
        clearMask();
    setCursor(AtLeft() == AtTop() ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    MoveToCorner();
    update();
}

void TSizeGrip::MoveToCorner() {
    const QRect client = list_.viewport()->geometry();
    move(AtLeft() ? client.left() : client.right() + 1 - width(),
         AtTop() ? client.top() : client.bottom() + 1 - height());
    raise();
}

bool TSizeGrip::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        MoveToCorner();
    return false;
}

void TSizeGrip::paintEvent(QPaintEvent*) {
    constexpr TColor Ridge[] = {clBtnFace, clBtnHighlight, clBtnShadow, clBtnShadow};
    QPainter painter(this);
    painter.fillRect(rect(), clBtnFace.ToQColor());
    painter.setTransform(Mirror());
    for (int line = 0; line < width(); ++line) {
        for (int x = line; x < width(); ++x)
            painter.fillRect(x, height() - 1 - x + line, 1, 1, Ridge[line % 4].ToQColor());
    }
}

void TSizeGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        drag_ = TDragStart{event->globalPosition().toPoint(), list_.geometry()};
}

void TSizeGrip::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_)
        return;
    const QPoint moved = event->globalPosition().toPoint() - drag_->mouse;
    const QRect start = drag_->bounds;
    const QRect limit = list_.isWindow() ? list_.screen()->availableGeometry() : list_.parentWidget()->rect();
    const QSize room(AtLeft() ? start.right() + 1 - limit.left() : limit.right() + 1 - start.left(),
                     AtTop() ? start.bottom() + 1 - limit.top() : limit.bottom() + 1 - start.top());
    QSize size = start.size() + QSize(AtLeft() ? -moved.x() : moved.x(), AtTop() ? -moved.y() : moved.y());
    size = size.boundedTo(room);
    size.setHeight(WholeRowsHeight(list_, size.height()));
    size = size.expandedTo(list_.minimumSize());
    if (size == list_.size())
        return;
    list_.setGeometry(AtLeft() ? start.right() + 1 - size.width() : start.left(),
                      AtTop() ? start.bottom() + 1 - size.height() : start.top(), size.width(), size.height());
    emit OnResized();
}

void TSizeGrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        drag_.reset();
}

}  // namespace grid
