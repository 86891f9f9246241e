#include "kit/controls/KitCalendar.h"

#include <algorithm>

#include <QLocale>
#include <QPainter>
#include <QScopedValueRollback>

namespace kit {

namespace {

constexpr int DaysPerWeek = 7;
// The names of the days, and six weeks.
constexpr int Rows = 7;
constexpr QSize SmallestCell(26, 14);

// Russian writes these names with a small letter, but here they are headings.
QString Capitalised(const QString& name) {
    return name.left(1).toUpper() + name.mid(1);
}

}  // namespace

TKitCalendar::TKitCalendar(QWidget* parent) : TCustomGrid(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    SetScrollBars({});
    SetFixedCols(0);
    SetColCount(DaysPerWeek);
    SetRowCount(Rows);
    SetGridOptions(GridOptions() | TGridOption::DrawFocusSelected);
    UpdateCalendar();
}

void TKitCalendar::SetMonth(int month) {
    SetDate(QDate(Year(), month, std::min(Day(), DaysPerMonth(Year(), month))));
}

void TKitCalendar::SetYear(int year) {
    SetDate(QDate(year, Month(), std::min(Day(), DaysPerMonth(year, Month()))));
}

void TKitCalendar::SetUseCurrentDate(bool use) {
    useCurrentDate_ = use;
    if (use)
        SetDate(QDate::currentDate(), true);
}

void TKitCalendar::SetDate(QDate date, bool current) {
    if (date == date_ || !ValidDate(date.year(), date.month(), date.day()))
        return;
    date_ = date;
    useCurrentDate_ = current;
    UpdateCalendar();
    emit OnChange();
}

void TKitCalendar::SetStartOfWeek(TDayOfWeekName day) {
    startOfWeek_ = day;
    UpdateCalendar();
}

void TKitCalendar::SetWeekends(TDaysOfWeek days) {
    weekends_ = days;
    Invalidate();
}

void TKitCalendar::SetWeekendColor(TColor color) {
    weekendColor_ = color;
    Invalidate();
}

void TKitCalendar::UpdateCalendar() {
    const QScopedValueRollback updating(updating_, true);
    const int colOfFirst = (QDate(Year(), Month(), 1).dayOfWeek() - startOfWeek_) % DaysPerWeek;
    monthOffset_ = 1 - (colOfFirst + DaysPerWeek) % DaysPerWeek;
    const int cell = Day() - monthOffset_;
    MoveCurrent(cell % DaysPerWeek, cell / DaysPerWeek + 1);
    Invalidate();
}

int TKitCalendar::DayAt(int col, int row) const {
    const int day = col + monthOffset_ + (row - 1) * DaysPerWeek;
    return row >= 1 && day >= 1 && day <= date_.daysInMonth() ? day : 0;
}

TDayOfWeekName TKitCalendar::WeekdayOf(int col) const {
    return TDayOfWeekName((startOfWeek_ + col) % DaysPerWeek);
}

QString TKitCalendar::CellText(int col, int row) const {
    if (row == 0) {
        const TDayOfWeekName day = WeekdayOf(col);
        return Capitalised(QLocale().standaloneDayName(day == Sun ? int(Qt::Sunday) : int(day), QLocale::ShortFormat));
    }
    const int day = DayAt(col, row);
    return day == 0 ? QString() : QString::number(day);
}

QString TKitCalendar::Title() const {
    return Capitalised(QLocale().standaloneMonthName(Month())) + date_.toString(", yyyy");
}

QSize TKitCalendar::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    QSize cell = SmallestCell.expandedTo({0, metrics.ascent() + 2});
    for (int col = 0; col < DaysPerWeek; ++col)
        cell = cell.expandedTo({metrics.horizontalAdvance(CellText(col, 0)) + 4, 0});
    const int frame = 2 * frameWidth();
    return {DaysPerWeek * cell.width() + (DaysPerWeek - 1) * ColAxis().LineWidth() + frame,
            Rows * cell.height() + (Rows - 1) * RowAxis().LineWidth() + frame};
}

void TKitCalendar::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) {
    if (weekends_.Contains(WeekdayOf(col)) && !state.testFlag(TCellState::Selected))
        painter.setPen(weekendColor_.ToQColor());
    painter.drawText(rect, Qt::AlignCenter, CellText(col, row));
}

bool TKitCalendar::SelectCell(int col, int row) {
    return (!readOnly_ || updating_) && DayAt(col, row) != 0;
}

void TKitCalendar::Resized() {
    SetDefaultColWidth((ClientWidth() - (DaysPerWeek - 1) * ColAxis().LineWidth()) / DaysPerWeek);
    SetDefaultRowHeight((ClientHeight() - (Rows - 1) * RowAxis().LineWidth()) / Rows);
}

bool TKitCalendar::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const bool back = MirroredKey(key) == Qt::Key_Left || (keypad && key == Qt::Key_Minus);
    const bool forward = MirroredKey(key) == Qt::Key_Right || (keypad && key == Qt::Key_Plus);
    // Whatever is held with them: the grid would take Shift or Ctrl with an arrow for a move along the row.
    if (readOnly_ || (!back && !forward))
        return TCustomGrid::KeyDown(key, modifiers);
    SetDate(date_.addDays(forward ? 1 : -1));
    return true;
}

bool TKitCalendar::KeyPress(QChar key) {
    if (readOnly_ || key.toUpper() != 'T')
        return TCustomGrid::KeyPress(key);
    SetCalendarDate(Today());
    return true;
}

}  // namespace kit
