// The strip above a calendar, in the pop-up and in the dialog: the month's name between the buttons that turn the
// months and years. A double click on it goes to today.
#pragma once

#include <array>

#include <QWidget>

#include "kit/controls/KitCalendar.h"

class QLabel;

namespace kit {

class TKitTimerSpeedButton;

class TCalendarTitle : public QWidget {
    Q_OBJECT

public:
    TCalendarTitle(TKitCalendar& calendar, int height, int buttonSide, QWidget* parent);

    // Sets the calendar up, and the hints of the buttons that the settings give one.
    void Apply(const TCalendarSettings& settings);
    // Page Up and Page Down turn a month, with Ctrl a year; false for any other key.
    bool TurnPage(int key, Qt::KeyboardModifiers modifiers);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CalendarChange();

    TKitCalendar& calendar_;
    QLabel* caption_;
    std::array<TKitTimerSpeedButton*, 4> buttons_{};
};

}  // namespace kit
