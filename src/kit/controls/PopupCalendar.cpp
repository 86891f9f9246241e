#include "kit/controls/PopupCalendar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "kit/controls/CalendarTitle.h"
#include "platform/ui/Drawing.h"

namespace kit {

namespace {

constexpr QSize PopupCalendarSize(187, 124);
constexpr int PopupTitleHeight = 18;
constexpr int ButtonSide = 14;

}  // namespace

TLocCalendar::TLocCalendar(QWidget* parent) : TKitCalendar(parent) {
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    SetGridOptions(TGridOption::FixedHorzLines | TGridOption::DrawFocusSelected);
    SetColor(clBtnFace);
    SetUseCurrentDate(false);
}

void TLocCalendar::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) {
    TKitCalendar::DrawCell(painter, col, row, rect, state);
    if (QDate(Year(), Month(), DayAt(col, row)) == QDate::currentDate()) {
        QRect frame = rect;
        Frame3D(painter, frame, clBtnShadow, clBtnHighlight);
    }
}

TPopupCalendar::TPopupCalendar(QWidget& editor)
    : TPopupWindow(editor),
      calendar_(new TLocCalendar(this)),
      title_(new TCalendarTitle(*calendar_, PopupTitleHeight, ButtonSide, this)) {
    setFont(QApplication::font("QMessageBox"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(title_);
    column->addWidget(calendar_, 1, Qt::AlignHCenter);
    // Larger only for a font that needs it.
    setFixedSize(PopupCalendarSize.expandedTo(sizeHint()));
    connect(calendar_, &TKitCalendar::OnMouseUp, this, &TPopupCalendar::CalendarMouseUp);
}

void TPopupCalendar::Setup(const TCalendarSettings& settings, bool fourDigitYear) {
    fourDigitYear_ = fourDigitYear;
    title_->Apply(settings);
}

void TPopupCalendar::SetColor(TColor color) {
    TPopupWindow::SetColor(color);
    calendar_->SetColor(color);
    calendar_->SetFixedColor(color);
}

void TPopupCalendar::SetValue(const QVariant& value) {
    const TDateTime date = value.typeId() == QMetaType::QString
                               ? StrToDateFmtDef(DefDateFormat(fourDigitYear_), value.toString().trimmed(), NullDate)
                               : value.toDouble();
    calendar_->SetCalendarDate(date != NullDate && ValidDateTime(date) ? date : Today());
}

void TPopupCalendar::KeyDown(const QKeyEvent& event) {
    if (!title_->TurnPage(event.key(), event.modifiers()) && !calendar_->KeyDown(event.key(), event.modifiers()) &&
        event.text().size() == 1)
        calendar_->KeyPress(event.text().front());
}

void TPopupCalendar::CalendarMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint point) {
    const TGridCoord cell = calendar_->MouseCoord(point);
    if (const int day = calendar_->DayAt(cell.col, cell.row); button == Qt::LeftButton && day != 0) {
        calendar_->SetDay(day);
        CloseUp(true);
    }
}

std::unique_ptr<TPopupWindow> CreatePopupCalendar(QWidget& owner, Qt::LayoutDirection direction) {
    auto popup = std::make_unique<TPopupCalendar>(owner);
    popup->setLayoutDirection(direction);
    return popup;
}

void SetupPopupCalendar(TPopupWindow* popup, const TCalendarSettings& settings, bool fourDigitYear) {
    if (auto* calendar = qobject_cast<TPopupCalendar*>(popup))
        calendar->Setup(settings, fourDigitYear);
}

}  // namespace kit
