#include "grid/editors/PopupMonthCalendar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include "platform/ui/Drawing.h"

namespace grid {
namespace {

constexpr int Border = 1;
constexpr int DaysInWeek = 7;
constexpr int HeadingRows = 2;
constexpr int Weeks = 6;

void DrawSideArrow(QPainter& painter, const QRect& button, bool left) {
    constexpr int Length = 4;
    const QPoint middle = button.center();
    for (int i = 0; i < Length; ++i) {
        const int x = left ? middle.x() - 1 + i : middle.x() + 2 - i;
        painter.fillRect(x, middle.y() - i, 1, 2 * i + 1, clBtnText.ToQColor());
    }
}

}  // namespace

TPopupMonthCalendar::TPopupMonthCalendar(QWidget& parent, TDropDownOwner& owner) : QWidget(&parent), owner_(owner) {
    MakeDropDownWindow(*this);
    SetLook(color_, font_);
}

void TPopupMonthCalendar::SetDate(QDate date) {
    if (date.year() < 1 || date.year() > 9999)
        return;
    date_ = date;
    heldDay_ = {};
    update();
}

void TPopupMonthCalendar::SetLook(TColor color, const TFont& font) {
    color_ = color;
    font_ = font;
    resize(sizeHint());
    update();
}

QSize TPopupMonthCalendar::CellSize() const {
    const QFontMetrics metrics(font_.ToQFont());
    return {4 * metrics.horizontalAdvance(u'0'), metrics.height() + 4};
}

QSize TPopupMonthCalendar::sizeHint() const {
    const QSize cell = CellSize();
    return {DaysInWeek * cell.width() + 2 * Border, (HeadingRows + Weeks) * cell.height() + 2 * Border};
}

QRect TPopupMonthCalendar::CellRect(int column, int row) const {
    const QSize cell = CellSize();
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(QPoint(Border + column * cell.width(), Border + row * cell.height()), cell));
}

QRect TPopupMonthCalendar::MonthButtonRect(int step) const {
    return CellRect(step < 0 ? 0 : DaysInWeek - 1, 0);
}

QDate TPopupMonthCalendar::FirstDayOnPage() const {
    const QDate first(date_.year(), date_.month(), 1);
    return first.addDays(-((first.dayOfWeek() - locale().firstDayOfWeek() + DaysInWeek) % DaysInWeek));
}

QRect TPopupMonthCalendar::DayRect(QDate day) const {
    const qint64 index = FirstDayOnPage().daysTo(day);
    if (!day.isValid() || index < 0 || index >= Weeks * DaysInWeek)
        return {};
    return CellRect(int(index) % DaysInWeek, HeadingRows + int(index) / DaysInWeek);
}

QDate TPopupMonthCalendar::DayAt(QPoint point) const {
    const QRect days = CellRect(0, HeadingRows) | CellRect(DaysInWeek - 1, HeadingRows + Weeks - 1);
    if (!days.contains(point))
        return {};
    const int column = (isRightToLeft() ? days.right() - point.x() : point.x() - days.left()) / CellSize().width();
    return FirstDayOnPage().addDays((point.y() - days.top()) / CellSize().height() * DaysInWeek + column);
}

void TPopupMonthCalendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect inside = rect();
    Frame3D(painter, inside, clWindowText, clWindowText, Border);
    painter.fillRect(inside, color_.ToQColor());
    PaintHeadings(painter);
    PaintDays(painter);
}

void TPopupMonthCalendar::PaintHeadings(QPainter& painter) const {
    const QRect title = MonthButtonRect(-1) | MonthButtonRect(1);
    painter.fillRect(title, clBtnFace.ToQColor());
    for (const int step : {-1, 1})
        DrawSideArrow(painter, MonthButtonRect(step), (step < 0) != isRightToLeft());
    QString month = locale().standaloneMonthName(date_.month());
    month.front() = month.front().toUpper();
    QFont bold = font_.ToQFont();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(clBtnText.ToQColor());
    painter.drawText(title, Qt::AlignCenter, QString("%1 %2").arg(month).arg(date_.year()));

    painter.setFont(font_.ToQFont());
    painter.setPen(font_.Color().ToQColor());
    for (int column = 0; column < DaysInWeek; ++column) {
        const QRect cell = CellRect(column, 1);
        const int dayOfWeek = FirstDayOnPage().addDays(column).dayOfWeek();
        painter.drawText(cell, Qt::AlignCenter, locale().standaloneDayName(dayOfWeek, QLocale::ShortFormat));
        painter.fillRect(cell.left(), cell.bottom(), cell.width(), 1, clBtnShadow.ToQColor());
    }
}

void TPopupMonthCalendar::PaintDays(QPainter& painter) const {
    for (int index = 0; index < Weeks * DaysInWeek; ++index) {
        const QDate day = FirstDayOnPage().addDays(index);
        QRect cell = DayRect(day);
        const bool selected = day == (heldDay_.isValid() ? heldDay_ : date_);
        if (selected)
            painter.fillRect(cell, clHighlight.ToQColor());
        if (day == QDate::currentDate())
            Frame3D(painter, cell, clRed, clRed);
        const TColor color = selected ? clHighlightText : day.month() == date_.month() ? font_.Color() : clBtnShadow;
        painter.setPen(color.ToQColor());
        painter.drawText(cell, Qt::AlignCenter, QString::number(day.day()));
    }
}

bool TPopupMonthCalendar::event(QEvent* event) {
    // All keys are the calendar's, also the tab and those that are shortcuts elsewhere.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    else if (event->type() == QEvent::KeyPress)
        keyPressEvent(static_cast<QKeyEvent*>(event));
    else
        return QWidget::event(event);
    return true;
}

void TPopupMonthCalendar::keyPressEvent(QKeyEvent* event) {
    const int right = isRightToLeft() ? -1 : 1;
    const int months = event->modifiers().testFlag(Qt::ControlModifier) ? 12 : 1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return owner_.CloseUp(true);
    case Qt::Key_Escape:
        return owner_.CloseUp(false);
    case Qt::Key_Left:
        return SetDate(date_.addDays(-right));
    case Qt::Key_Right:
        return SetDate(date_.addDays(right));
    case Qt::Key_Up:
        return SetDate(date_.addDays(-DaysInWeek));
    case Qt::Key_Down:
        return SetDate(date_.addDays(DaysInWeek));
    case Qt::Key_PageUp:
        return SetDate(date_.addMonths(-months));
    case Qt::Key_PageDown:
        return SetDate(date_.addMonths(months));
    case Qt::Key_Home:
        return SetDate(date_.addDays(1 - date_.day()));
    case Qt::Key_End:
        return SetDate(date_.addDays(date_.daysInMonth() - date_.day()));
    default:
        return;
    }
}

void TPopupMonthCalendar::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!rect().contains(point))
        return owner_.CloseUp(false);
    if (event->button() != Qt::LeftButton)
        return;
    for (const int step : {-1, 1}) {
        if (MonthButtonRect(step).contains(point))
            SetDate(date_.addMonths(step));
    }
    mouseMoveEvent(event);
}

void TPopupMonthCalendar::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    heldDay_ = DayAt(event->position().toPoint());
    update();
}

void TPopupMonthCalendar::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    if (const QDate day = DayAt(point); day.isValid()) {
        SetDate(day);
        owner_.CloseUp(true);
    } else if (!rect().contains(point)) {
        owner_.CloseUp(false);
    }
}

void TPopupMonthCalendar::wheelEvent(QWheelEvent* event) {
    SetDate(date_.addDays(wheel_.Take(*event)));
}

void TPopupMonthCalendar::focusOutEvent(QFocusEvent*) {
    // Later, because the owner moves the focus too when it closes the calendar.
    QMetaObject::invokeMethod(
        this, [this] { owner_.CloseUp(false); }, Qt::QueuedConnection);
}

}  // namespace grid
