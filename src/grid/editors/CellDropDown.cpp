#include "grid/editors/CellDropDown.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "grid/columns/Column.h"
#include "grid/columns/ColumnValues.h"
#include "grid/editors/LookupKeys.h"
#include "grid/editors/PopupDataList.h"
#include "grid/editors/PopupListbox.h"
#include "grid/editors/PopupMonthCalendar.h"
#include "platform/data/FieldValue.h"

namespace grid {
namespace {

// As a column's DropDownWidth: as wide as the fields ask.
constexpr int WidthOfFields = -1;

// Unlike isAncestorOf, this reaches across windows.
bool IsWithin(const QWidget* widget, const QWidget* outer) {
    while (widget && widget != outer)
        widget = widget->parentWidget();
    return widget != nullptr;
}

void ForwardWheel(QWidget& target, const QWheelEvent& event) {
    const QPoint point = target.rect().center();
    QWheelEvent copy(point, target.mapToGlobal(point), event.pixelDelta(), event.angleDelta(), event.buttons(),
                     event.modifiers(), Qt::NoScrollPhase, event.inverted());
    QApplication::sendEvent(&target, &copy);
}

}  // namespace

QStringList OfferedItems(const TColumn& column) {
    return column.KeyList().isEmpty() ? column.PickList() : column.PickList().mid(0, column.KeyList().size());
}

TCellDropDown::~TCellDropDown() {
    Hide();
}

void TCellDropDown::Show(TInplaceEditStyle style, const TColumn& column, const TColCellParams& look,
                         const TCellEdit& edit) {
    style_ = style;
    shown_ = style == iesPickList       ? FillPickList(column, look)
             : style == iesDataList     ? FillDataList(column, look)
             : style == iesDateCalendar ? FillCalendar(look)
                                        : nullptr;
    if (!shown_)
        return;
    resizedByUser_ = dragging_ = false;
    shown_->setLayoutDirection(editor_.layoutDirection());
    Place(column);
    Follow(edit);
    shown_->show();
    qApp->installEventFilter(this);
}

template <class List>
List* TCellDropDown::MakeList() {
    auto* list = new List(editor_, owner_);
    connect(&list->SizeGrip(), &TSizeGrip::OnResized, this, [this] { resizedByUser_ = true; });
    return list;
}

QWidget* TCellDropDown::FillPickList(const TColumn& column, const TColCellParams& look) {
    if (!pickList_)
        pickList_ = MakeList<TPopupListbox>();
    pickList_->SetLook(look.Background, look.Font);
    pickList_->SetItems(OfferedItems(column));
    const int rows = std::max(std::min(int(pickList_->Items().size()), column.DropDownRows()), 1);
    pickList_->resize(pickList_->SizeFor(rows).expandedTo({editor_.width(), 0}));
    return pickList_;
}

QWidget* TCellDropDown::FillDataList(const TColumn& column, const TColCellParams& look) {
    const TField& field = *column.Field();
    TDataSet* records = field.LookupDataSet();
    if (!records || !records->Active())
        return nullptr;
    // First, so that a missing field leaves nothing half done.
    const QList<TField*> shownFields = records->FieldList(column.LookupDisplayFields());
    int fieldsWidth = 0;
    for (const TField* shown : shownFields)
        fieldsWidth += ListColumnWidth(look.Font, shown->DisplayWidth());

    if (!dataList_)
        dataList_ = MakeList<TPopupDataList>();
    TPopupDataList& list = *dataList_;
    list.SetColor(look.Background);
    *list.Font() = look.Font;
    list.SpecRow().Assign(column.DropDownSpecRow());
    list.SpecRow().SetFont(column.DropDownSpecRow().FontAssigned() ? *column.DropDownSpecRow().Font() : look.Font);
    list.SetShowTitles(column.DropDownShowTitles());
    const int count = records->IsSequenced() ? records->RecordCount() : 0;
    list.SetRowCount(count > 0 ? std::min(count, column.DropDownRows()) : column.DropDownRows());
    list.SetKeyField(field.LookupKeyFields());
    list.SetListField(column.LookupDisplayFields());
    list.SetListFieldIndex(int(shownFields.indexOf(records->FindField(field.LookupResultField()))));
    lookupSource_.SetDataSet(records);
    list.SetListSource(&lookupSource_);

    const int width = column.DropDownWidth();
    list.resize(width > 0 ? width : std::max(editor_.width(), width == WidthOfFields ? fieldsWidth : 0), list.height());
    return dataList_;
}

QWidget* TCellDropDown::FillCalendar(const TColCellParams& look) {
    if (!calendar_)
        calendar_ = new TPopupMonthCalendar(editor_, owner_);
    calendar_->SetLook(look.Background, look.Font);
    calendar_->SetDate(QDate::currentDate());
    return calendar_;
}

void TCellDropDown::Place(const TColumn& column) {
    const QRect editor(editor_.mapToGlobal(QPoint()), editor_.size());
    const QRect workArea = editor_.screen()->availableGeometry();
    TDropDownPlace place = PlaceDropDown(editor, shown_->size(), workArea);
    // Cut to the room, a list still shows whole rows.
    const int spare = place.bounds.height() - WholeRowsHeight(*shown_, place.bounds.height());
    const bool above = place.bounds.top() < editor.top();
    shown_->setGeometry(place.bounds.adjusted(0, above ? spare : 0, 0, above ? 0 : -spare));
    if (auto* grip = shown_->findChild<TSizeGrip*>()) {
        grip->SetPosition(place.gripCorner);
        grip->setVisible(column.DropDownSizing());
    }
}

std::optional<TCellDropDown::TUserSize> TCellDropDown::Hide() {
    QWidget* window = std::exchange(shown_, nullptr);
    if (!window)
        return std::nullopt;
    qApp->removeEventFilter(this);
    window->hide();
    lookupSource_.SetDataSet(nullptr);
    if (!resizedByUser_)
        return std::nullopt;
    return TUserSize{style_ == iesPickList ? pickList_->RowCount() : dataList_->RowCount(), window->width()};
}

void TCellDropDown::Follow(const TCellEdit& edit) {
    if (!shown_)
        return;
    if (style_ == iesDataList) {
        dataList_->SetKeyValue(edit.key);
    } else if (style_ == iesPickList) {
        const int exact = int(pickList_->Items().indexOf(edit.text));
        pickList_->SetItemIndex(exact >= 0 ? exact : LocateText(pickList_->Items(), edit.text, false));
    } else if (const QVariant date = ToFieldValue(ftDateTime, edit.text).value_or(QVariant()); date.isValid()) {
        calendar_->SetDate(DateOf(date.toDouble()));
    }
}

std::optional<TCellEdit> TCellDropDown::Choice(const TColumn& column) const {
    if (style_ == iesDateCalendar)
        return TCellEdit{FieldValueText(ftDate, ToDateTime(calendar_->Date())), ToDateTime(calendar_->Date())};
    if (style_ == iesPickList) {
        const int index = pickList_->ItemIndex();
        return index < 0 ? std::nullopt : std::optional(TCellEdit{pickList_->Items()[index], {}});
    }
    if (dataList_->SpecRow().Selected())
        return TCellEdit{SpecRowText(column), dataList_->KeyValue()};
    // The result field, as the cell will show it, whether or not the list does.
    const TField& field = *column.Field();
    TDataSet* records = field.LookupDataSet();
    if (!records || !LocateKey(*records, field.LookupKeyFields(), dataList_->KeyValue()))
        return std::nullopt;
    return TCellEdit{records->FieldByName(field.LookupResultField())->Text(), dataList_->KeyValue()};
}

bool TCellDropDown::Navigate(int key, Qt::KeyboardModifiers modifiers) {
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    const bool toEnd = (key == Qt::Key_Home || key == Qt::Key_End) && modifiers.testFlag(Qt::ControlModifier);
    const bool sideways = (key == Qt::Key_Left || key == Qt::Key_Right) && style_ == iesDateCalendar;
    if (!shown_ || !(vertical || toEnd || sideways))
        return false;
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    static_cast<QObject*>(shown_)->event(&event);
    return true;
}

QWidget& TCellDropDown::Client() const {
    const auto* list = qobject_cast<QAbstractScrollArea*>(shown_);
    return list ? *list->viewport() : *shown_;
}

void TCellDropDown::SendMouse(QEvent::Type type, QPoint point) {
    QMouseEvent event(type, Client().mapFromGlobal(point), point,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(&Client(), &event);
}

bool TCellDropDown::DragTo(QPoint point) {
    if (!shown_ || (!dragging_ && !Client().rect().contains(Client().mapFromGlobal(point))))
        return false;
    SendMouse(std::exchange(dragging_, true) ? QEvent::MouseMove : QEvent::MouseButtonPress, point);
    return true;
}

bool TCellDropDown::EndDrag(QPoint point) {
    if (!std::exchange(dragging_, false) || !shown_)
        return false;
    SendMouse(QEvent::MouseButtonRelease, point);
    return true;
}

bool TCellDropDown::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Wheel:
        // The grid must not scroll away from under its list.
        if (IsWithin(widget, shown_) || !IsWithin(widget, editor_.window()))
            return false;
        ForwardWheel(Client(), *static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        if (!IsWithin(widget, &editor_))
            owner_.CloseUp(false);
        return false;
    case QEvent::Move:
    case QEvent::Hide:
    case QEvent::WindowBlocked:
        if (IsWithin(&editor_, widget))
            owner_.CloseUp(false);
        return false;
    default:
        return false;
    }
}

}  // namespace grid
