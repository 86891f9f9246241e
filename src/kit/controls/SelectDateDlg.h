// The calendar as a modal dialog.
#pragma once

#include <memory>

#include "kit/controls/KitCalendar.h"
#include "platform/ui/Form.h"

namespace kit {

class TCalendarTitle;

inline const QString DefaultDateDialogTitle = QStringLiteral("Select a Date");

class TSelectDateDlg : public TForm {
    Q_OBJECT

public:
    TSelectDateDlg();

    TKitCalendar& Calendar() const { return *calendar_; }
    void Setup(const TCalendarSettings& settings);

protected:
    // Tab turns the months: the calendar is the only control that takes the focus.
    bool focusNextPrevChild(bool next) override;

private:
    QLayout* CreateButtons();
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void CalendarDblClick() { SetModalResult(mrOk); }

    TKitCalendar* calendar_;
    TCalendarTitle* title_;
};

// An empty title gives the standard one.
std::unique_ptr<TSelectDateDlg> CreateDateDialog(const QString& title);

// Starts at the date, or at today for NullDate. True, with the chosen date, when the user confirms.
bool SelectDate(TDateTime& date, const QString& title = {}, const TCalendarSettings& settings = {});

}  // namespace kit
