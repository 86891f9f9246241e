// A month as a grid of days under the names of the weekdays, with one day chosen.
#pragma once

#include <QDate>

#include "kit/utils/KitDates.h"
#include "platform/ui/grid/CustomGrid.h"

namespace kit {

// What a date edit passes on to its calendars.
struct TCalendarSettings {
    TDayOfWeekName StartOfWeek = Mon;
    TDaysOfWeek Weekends{Sun};
    TColor WeekendColor = clRed;
    // For the buttons previous year, previous month, next month and next year; an empty or missing line leaves the
    // button's hint as it is.
    QStringList Hints{};
};

class TKitCalendar : public TCustomGrid {
    Q_OBJECT
    Q_PROPERTY(double CalendarDate READ CalendarDate WRITE SetCalendarDate)

public:
    explicit TKitCalendar(QWidget* parent = nullptr);

    // The setters ignore what is no date. A new month or year keeps the day, as far as the month is long enough.
    TDateTime CalendarDate() const { return ToDateTime(date_); }
    void SetCalendarDate(TDateTime date) { SetDate(DateOf(date)); }
    int Day() const { return date_.day(); }
    void SetDay(int day) { SetDate(QDate(Year(), Month(), day)); }
    int Month() const { return date_.month(); }
    void SetMonth(int month);
    int Year() const { return date_.year(); }
    void SetYear(int year);
    void PrevMonth() { SetDate(date_.addMonths(-1)); }
    void NextMonth() { SetDate(date_.addMonths(1)); }
    void PrevYear() { SetDate(date_.addYears(-1)); }
    void NextYear() { SetDate(date_.addYears(1)); }
    // Turning it on shows today; any other change of the date turns it off.
    bool UseCurrentDate() const { return useCurrentDate_; }
    void SetUseCurrentDate(bool use);

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    TDayOfWeekName StartOfWeek() const { return startOfWeek_; }
    void SetStartOfWeek(TDayOfWeekName day);
    TDaysOfWeek Weekends() const { return weekends_; }
    void SetWeekends(TDaysOfWeek days);
    TColor WeekendColor() const { return weekendColor_; }
    void SetWeekendColor(TColor color);

    // 0 for a cell that shows no day.
    int DayAt(int col, int row) const;
    QString CellText(int col, int row) const;
    // The month's name and the year.
    QString Title() const;
    // Lays the month out and makes the day's cell the current one.
    void UpdateCalendar();

    // Whole cells that hold the font's digits and day names.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void OnChange();

protected:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) override;
    bool SelectCell(int col, int row) override;
    void Click() override { SetDay(DayAt(Col(), Row())); }
    void Resized() override;
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool KeyPress(QChar key) override;

private:
    void SetDate(QDate date, bool current = false);
    TDayOfWeekName WeekdayOf(int col) const;

    QDate date_ = QDate::currentDate();
    // The number that the first cell of the days would show.
    int monthOffset_ = 1;
    bool useCurrentDate_ = true;
    bool readOnly_ = false;
    bool updating_ = false;
    TDayOfWeekName startOfWeek_ = Mon;
    TDaysOfWeek weekends_{Sun};
    TColor weekendColor_ = clRed;
};

}  // namespace kit
