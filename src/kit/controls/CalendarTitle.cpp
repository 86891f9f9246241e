#include "kit/controls/CalendarTitle.h"

#include <QHBoxLayout>
#include <QLabel>

#include "kit/controls/KitSpeedButton.h"
#include "platform/ui/Pictures.h"

namespace kit {

namespace {

constexpr QSize GlyphSize(8, 8);

constexpr struct {
    const char* glyph;
    const char* hint;
    void (TKitCalendar::*step)();
} Steps[] = {
    {":/kit/calendar/previous-year.svg", "Previous Year|", &TKitCalendar::PrevYear},
    {":/kit/calendar/previous-month.svg", "Previous Month|", &TKitCalendar::PrevMonth},
    {":/kit/calendar/next-month.svg", "Next Month|", &TKitCalendar::NextMonth},
    {":/kit/calendar/next-year.svg", "Next Year|", &TKitCalendar::NextYear},
};

// What follows the bar is meant for a status line.
QString ShortHint(const QString& hint) {
    return hint.section('|', 0, 0);
}

}  // namespace

TCalendarTitle::TCalendarTitle(TKitCalendar& calendar, int height, int buttonSide, QWidget* parent)
    : QWidget(parent), calendar_(calendar), caption_(new QLabel(this)) {
    // A release that reached the pop-up would close it.
    setAttribute(Qt::WA_NoMousePropagation);
    // The arrows point the same way in every reading direction.
    setLayoutDirection(Qt::LeftToRight);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout(this);
    const int margin = (height - buttonSide) / 2;
    row->setContentsMargins(margin, 0, margin, 0);
    row->setSpacing(1);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = buttons_[i] = new TKitTimerSpeedButton(this);
        button->setFixedSize(buttonSide, buttonSide);
        button->SetGlyph(SvgPixmap(Steps[i].glyph, GlyphSize));
        button->setToolTip(ShortHint(Steps[i].hint));
        connect(button, &TKitSpeedButton::OnClick, &calendar, Steps[i].step);
        row->addWidget(button);
    }
    row->insertWidget(2, caption_, 1);
    row->addStrut(height);

    connect(&calendar, &TKitCalendar::OnChange, this, &TCalendarTitle::CalendarChange);
    CalendarChange();
}

void TCalendarTitle::Apply(const TCalendarSettings& settings) {
    calendar_.SetStartOfWeek(settings.StartOfWeek);
    calendar_.SetWeekends(settings.Weekends);
    calendar_.SetWeekendColor(settings.WeekendColor);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (const QString hint = settings.Hints.value(qsizetype(i)); !hint.isEmpty())
            buttons_[i]->setToolTip(ShortHint(hint));
    }
}

bool TCalendarTitle::TurnPage(int key, Qt::KeyboardModifiers modifiers) {
    const bool year = modifiers.testFlag(Qt::ControlModifier);
    if (key == Qt::Key_PageUp)
        year ? calendar_.PrevYear() : calendar_.PrevMonth();
    else if (key == Qt::Key_PageDown)
        year ? calendar_.NextYear() : calendar_.NextMonth();
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

void TCalendarTitle::mouseDoubleClickEvent(QMouseEvent*) {
    calendar_.SetCalendarDate(Today());
}

void TCalendarTitle::CalendarChange() {
    caption_->setText(calendar_.Title());
}

}  // namespace kit
