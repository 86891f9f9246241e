// A masked edit for a date, with a button that opens a calendar.
#pragma once

#include <functional>

#include "kit/controls/ComboEdit.h"
#include "kit/controls/KitCalendar.h"

namespace kit {

enum TCalendarStyle { csPopup, csDialog };
enum TYearDigits { dyDefault, dyFour, dyTwo };

// Sees a date chosen in the calendar, and may change it or refuse it by clearing `action`.
using TExecDateDialog = std::function<void(TDateTime& date, bool& action)>;

class TCustomDateEdit : public TCustomComboEdit {
    Q_OBJECT
    Q_PROPERTY(double Date READ GetDate WRITE SetDate)

public:
    // No date, typed or set, is NullDate, or today with DefaultToday.
    TDateTime GetDate() const;
    void SetDate(TDateTime date);
    // Writes the typed date out in full. Throws EConvertError for a text that is neither empty nor a date.
    void CheckValidDate();
    // With blanks in the places not filled in; empty when none is.
    QString Text() const override;

    bool DefaultToday() const { return defaultToday_; }
    void SetDefaultToday(bool defaultToday) { defaultToday_ = defaultToday; }
    bool CheckOnExit() const { return checkOnExit_; }
    void SetCheckOnExit(bool check) { checkOnExit_ = check; }
    // Shows in the places not filled in.
    QChar BlanksChar() const { return blanksChar_; }
    void SetBlanksChar(QChar character);
    TYearDigits YearDigits() const { return yearDigits_; }
    void SetYearDigits(TYearDigits digits);
    QString DateFormat() const { return dateFormat_; }
    QString GetDateMask() const;

    TCalendarStyle CalendarStyle() const { return Popup() ? csPopup : csDialog; }
    void SetCalendarStyle(TCalendarStyle style);
    QString DialogTitle() const { return dialogTitle_; }
    void SetDialogTitle(const QString& title) { dialogTitle_ = title; }
    TColor PopupColor() const { return popupColor_; }
    void SetPopupColor(TColor color) { ChangeCalendar(popupColor_, color); }
    TDayOfWeekName StartOfWeek() const { return calendar_.StartOfWeek; }
    void SetStartOfWeek(TDayOfWeekName day) { ChangeCalendar(calendar_.StartOfWeek, day); }
    TDaysOfWeek Weekends() const { return calendar_.Weekends; }
    void SetWeekends(TDaysOfWeek days) { ChangeCalendar(calendar_.Weekends, days); }
    TColor WeekendColor() const { return calendar_.WeekendColor; }
    void SetWeekendColor(TColor color) { ChangeCalendar(calendar_.WeekendColor, color); }
    // One line for each of the calendar's four buttons; more are dropped.
    QStringList CalendarHints() const { return calendar_.Hints; }
    void SetCalendarHints(const QStringList& hints) { ChangeCalendar(calendar_.Hints, hints.mid(0, 4)); }

    // Just wide enough for a date.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    explicit TCustomDateEdit(QWidget* parent);

    TExecDateDialog OnAcceptDate;

    virtual void SetDateSelect(TDateTime date);
    virtual void UpdateMask();
    QChar DateSeparator() const { return separator_; }

    QPixmap GetDefaultBitmap() const override;
    int DefNumGlyphs() const override { return 2; }
    void ButtonClick() override;
    void SetPopupValue(const QVariant& value) override;
    bool AcceptPopup(QVariant& value) override;
    void AcceptValue(const QVariant& value) override;
    void Change() override;
    bool KeyDown(const QKeyEvent& event) override;
    void DoExit() override;

    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <class T>
    void ChangeCalendar(T& setting, const T& value) {
        setting = value;
        UpdatePopup();
    }
    void UpdatePopup();
    bool HasFourDigitYear() const;
    QString Format(TDateTime date) const;
    bool DateKeyDown(const QKeyEvent& event);

    QString dateFormat_;
    QChar separator_;
    QChar blanksChar_ = ' ';
    TYearDigits yearDigits_ = dyDefault;
    bool defaultToday_ = false;
    bool checkOnExit_ = false;
    bool formatting_ = false;
    QString dialogTitle_;
    TColor popupColor_ = clBtnFace;
    TCalendarSettings calendar_;
};

class TDateEdit : public TCustomDateEdit {
    Q_OBJECT

public:
    explicit TDateEdit(QWidget* parent = nullptr) : TCustomDateEdit(parent) {}

    using TCustomDateEdit::OnAcceptDate;
};

}  // namespace kit
