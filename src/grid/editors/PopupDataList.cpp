#include "grid/editors/PopupDataList.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include "grid/editors/ButtonPainting.h"

namespace grid {

TPopupDataList::TPopupDataList(QWidget& parent, TDropDownOwner& owner)
    : TDBLookupListBox(&parent), owner_(owner), grip_(new TSizeGrip(*this)) {
    MakeDropDownWindow(*this);
    setFrameStyle(Box | Plain);
    setMinimumSize(ScrollBarWidth(), ScrollBarWidth());
    viewport()->setMouseTracking(true);
    SetRowCount(RowCount());
}

void TPopupDataList::AfterKeyValueChange() {
    TDBLookupListBox::AfterKeyValueChange();
    if (userAction_)
        emit OnUserKeyValueChange();
}

void TPopupDataList::AutoScroll() {
    const QScopedValueRollback acting(userAction_, true);
    TDBLookupListBox::AutoScroll();
}

void TPopupDataList::keyPressEvent(QKeyEvent* event) {
    const QScopedValueRollback acting(userAction_, true);
    TDBLookupListBox::keyPressEvent(event);
}

void TPopupDataList::mousePressEvent(QMouseEvent* event) {
    const QScopedValueRollback acting(userAction_, true);
    TDBLookupListBox::mousePressEvent(event);
}

void TPopupDataList::mouseMoveEvent(QMouseEvent* event) {
    const QScopedValueRollback acting(userAction_, true);
    if (event->buttons() == Qt::NoButton)
        SelectRowAt(event->position().toPoint().y());
    else
        TDBLookupListBox::mouseMoveEvent(event);
}

void TPopupDataList::mouseReleaseEvent(QMouseEvent* event) {
    TDBLookupListBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        owner_.CloseUp(viewport()->rect().contains(event->position().toPoint()));
}

}  // namespace grid
