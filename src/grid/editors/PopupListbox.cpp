#include "grid/editors/PopupListbox.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "grid/editors/ButtonPainting.h"
#include "grid/editors/ListPainting.h"

namespace grid {

TPopupListbox::TPopupListbox(QWidget& parent, TDropDownOwner& owner)
    : QAbstractScrollArea(&parent), owner_(owner), grip_(new TSizeGrip(*this)) {
    MakeDropDownWindow(*this);
    setFrameStyle(Box | Plain);
    setMinimumSize(ScrollBarWidth(), ScrollBarWidth());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setMouseTracking(true);
    SetLook(color_, font_);
}

void TPopupListbox::SetItems(const QStringList& items) {
    items_ = items;
    typedText_.Clear();
    verticalScrollBar()->setValue(0);
    SetItemIndex(-1);
}

void TPopupListbox::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < items_.size() ? index : -1;
    UpdateScrollBar();
    if (QScrollBar& bar = *verticalScrollBar(); itemIndex_ >= 0 && isVisible())
        bar.setValue(std::clamp(bar.value(), itemIndex_ - RowCount() + 1, itemIndex_));
    viewport()->update();
}

void TPopupListbox::SetLook(TColor color, const TFont& font) {
    color_ = color;
    font_ = font;
    setBaseSize(0, 2 * frameWidth());
    setSizeIncrement(1, ItemHeight());
    viewport()->update();
}

int TPopupListbox::ItemHeight() const {
    return TextHeight(font_);
}

int TPopupListbox::RowCount() const {
    return std::max((height() - 2 * frameWidth()) / ItemHeight(), 1);
}

QSize TPopupListbox::SizeFor(int rows) const {
    const QFontMetrics metrics(font_.ToQFont());
    int widest = 0;
    for (const QString& item : items_)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    const int bar = items_.size() > rows ? ScrollBarWidth() : 0;
    return QSize(widest + 4 + bar, rows * ItemHeight()) + 2 * QSize(frameWidth(), frameWidth());
}

bool TPopupListbox::HandleSearchKey(QChar key, TTypedText::TClock::time_point now) {
    if (key == u'\b' || key == u'\x1B')
        typedText_.Clear();
    if (!key.isPrint())
        return false;
    typedText_.SetText(typedText_.With(key, now).left(TTypedText::MaxLength));
    if (const int index = LocateText(items_, typedText_.Text(), true); index >= 0)
        SetItemIndex(index);
    return true;
}

void TPopupListbox::Select(int index) {
    SetItemIndex(std::min(std::max(index, 0), int(items_.size()) - 1));
}

int TPopupListbox::IndexAt(int y) const {
    return verticalScrollBar()->value() + int(std::floor(double(y) / ItemHeight()));
}

void TPopupListbox::UpdateScrollBar() {
    const int hidden = std::max(int(items_.size()) - RowCount(), 0);
    verticalScrollBar()->setRange(0, hidden);
    verticalScrollBar()->setPageStep(RowCount());
    setVerticalScrollBarPolicy(hidden > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TPopupListbox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setLayoutDirection(layoutDirection());
    painter.fillRect(viewport()->rect(), color_.ToQColor());
    QRect row(0, 0, viewport()->width(), ItemHeight());
    for (int index = IndexAt(0); index < items_.size() && row.top() < viewport()->height(); ++index) {
        DrawListRow(painter, row, {{items_[index]}}, font_, color_, index == itemIndex_);
        row.translate(0, row.height());
    }
}

void TPopupListbox::resizeEvent(QResizeEvent*) {
    UpdateScrollBar();
}

void TPopupListbox::showEvent(QShowEvent*) {
    SetItemIndex(itemIndex_);
}

void TPopupListbox::keyPressEvent(QKeyEvent* event) {
    const int page = std::max(RowCount() - 1, 1);
    switch (event->key()) {
    case Qt::Key_Up:
        return Select(itemIndex_ - 1);
    case Qt::Key_Down:
        return Select(itemIndex_ + 1);
    case Qt::Key_PageUp:
        return Select(itemIndex_ - page);
    case Qt::Key_PageDown:
        return Select(std::max(itemIndex_, 0) + page);
    case Qt::Key_Home:
        return Select(0);
    case Qt::Key_End:
        return Select(int(items_.size()) - 1);
    default:
        event->setAccepted(event->text().size() == 1 && HandleSearchKey(event->text().front()));
    }
}

void TPopupListbox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Select(IndexAt(event->position().toPoint().y()));
}

void TPopupListbox::mouseMoveEvent(QMouseEvent* event) {
    // Dragging past an edge scrolls by one item for each move.
    const int reach = event->buttons().testFlag(Qt::LeftButton) ? 1 : 0;
    Select(IndexAt(std::clamp(event->position().toPoint().y(), -reach, RowCount() * ItemHeight() - 1 + reach)));
}

void TPopupListbox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        owner_.CloseUp(viewport()->rect().contains(event->position().toPoint()));
}

void TPopupListbox::wheelEvent(QWheelEvent* event) {
    if (const int notches = wheel_.Take(*event))
        Select(itemIndex_ + notches);
}

}  // namespace grid
