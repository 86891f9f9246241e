// The calendar that drops down from a date edit.
#pragma once

#include <memory>

#include "kit/controls/KitCalendar.h"
#include "kit/controls/PopupWindow.h"

namespace kit {

class TCalendarTitle;

// Plain, without lines or border, and with today framed. It never takes the focus: the pop-up hands it the keys.
class TLocCalendar : public TKitCalendar {
    Q_OBJECT

public:
    explicit TLocCalendar(QWidget* parent);

    using TKitCalendar::KeyDown;
    using TKitCalendar::KeyPress;

protected:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) override;
};

class TPopupCalendar : public TPopupWindow {
    Q_OBJECT

public:
    explicit TPopupCalendar(QWidget& editor);

    TKitCalendar& Calendar() const { return *calendar_; }
    void Setup(const TCalendarSettings& settings, bool fourDigitYear);
    void SetColor(TColor color) override;

    // A TDateTime. Setting it takes a date's text too; whatever is no date shows today.
    QVariant GetValue() const override { return calendar_->CalendarDate(); }
    void SetValue(const QVariant& value) override;

    void KeyDown(const QKeyEvent& event);

private:
    void CalendarMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);

    TLocCalendar* calendar_;
    TCalendarTitle* title_;
    bool fourDigitYear_ = FourDigitYear();
};

std::unique_ptr<TPopupWindow> CreatePopupCalendar(QWidget& owner, Qt::LayoutDirection direction);
// Leaves alone a pop-up that is no calendar.
void SetupPopupCalendar(TPopupWindow* popup, const TCalendarSettings& settings, bool fourDigitYear);

}  // namespace kit
