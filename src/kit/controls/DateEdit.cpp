#include "kit/controls/DateEdit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>

#include "kit/controls/PopupCalendar.h"
#include "kit/controls/SelectDateDlg.h"
#include "kit/utils/KitStrings.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Pictures.h"

namespace kit {

namespace {

// Characters that are never typed into a date: they step it or set it.
bool IsCommandCharacter(const QString& text) {
    return text == "+" || text == "-" || text.toUpper() == "T";
}

bool IsCalendarKey(const QKeyEvent& event) {
    constexpr int Keys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    return std::ranges::count(Keys, event.key()) != 0 || IsCommandCharacter(event.text());
}

}  // namespace

TCustomDateEdit::TCustomDateEdit(QWidget* parent) : TCustomComboEdit(parent), dialogTitle_(DefaultDateDialogTitle) {
    SetCalendarStyle(csPopup);
    SetGlyphKind(gkDefault);
    TCustomDateEdit::UpdateMask();
}

QString TCustomDateEdit::Text() const {
    QString shown = displayText();
    if (blanksChar_ != separator_ && !blanksChar_.isDigit())
        shown.replace(blanksChar_, ' ');
    return IsEmptyStr(shown, QString(' ') + separator_) ? QString() : shown;
}

TDateTime TCustomDateEdit::GetDate() const {
    const TDateTime date = StrToDateFmtDef(dateFormat_, Text(), NullDate);
    return date == NullDate && defaultToday_ ? Today() : date;
}

void TCustomDateEdit::SetDate(TDateTime date) {
    if (date == NullDate || !ValidDateTime(date))
        date = defaultToday_ ? Today() : NullDate;
    const TDateTime before = GetDate();
    // Setting the same text again would move the caret from under the user's fingers.
    if (const QString text = Format(date); text != Text())
        setText(text);
    if (GetDate() != before)
        setModified(true);
}

void TCustomDateEdit::SetDateSelect(TDateTime date) {
    SetDate(date);
    if (DirectInput())
        selectAll();
}

QString TCustomDateEdit::Format(TDateTime date) const {
    if (date == NullDate)
        return {};
    return DateOf(date).toString(QString(dateFormat_).replace('D', 'd').replace('Y', 'y')).replace('/', separator_);
}

void TCustomDateEdit::CheckValidDate() {
    if (Text().isEmpty())
        return;
    const QScopedValueRollback formatting(formatting_, true);
    SetDate(StrToDateFmt(dateFormat_, Text()));
}

void TCustomDateEdit::SetBlanksChar(QChar character) {
    blanksChar_ = std::max(character, QChar(' '));
    UpdateMask();
}

void TCustomDateEdit::SetYearDigits(TYearDigits digits) {
    yearDigits_ = digits;
    UpdateMask();
}

bool TCustomDateEdit::HasFourDigitYear() const {
    return yearDigits_ == dyDefault ? FourDigitYear() : yearDigits_ == dyFour;
}

QString TCustomDateEdit::GetDateMask() const {
    return DefDateMask(blanksChar_, HasFourDigitYear());
}

void TCustomDateEdit::UpdateMask() {
    const TDateTime date = GetDate();
    const QScopedValueRollback formatting(formatting_, true);
    dateFormat_ = DefDateFormat(HasFourDigitYear());
    separator_ = TDateLocale().dateSeparator;
    setInputMask(InputMask(GetDateMask(), separator_));
    UpdatePopup();
    SetDate(date);
    setModified(false);
    updateGeometry();
}

void TCustomDateEdit::SetCalendarStyle(TCalendarStyle style) {
    if (style == CalendarStyle())
        return;
    SetPopup(style == csPopup ? CreatePopupCalendar(*this, layoutDirection()) : nullptr);
    UpdatePopup();
}

void TCustomDateEdit::UpdatePopup() {
    SetupPopupCalendar(Popup(), calendar_, HasFourDigitYear());
    if (Popup())
        Popup()->SetColor(popupColor_);
}

QSize TCustomDateEdit::sizeHint() const {
    // The line edit's own minimum holds its frame, its button and one wide character, which leaves room for the caret.
    const int date = fontMetrics().horizontalAdvance(Format(ToDateTime(QDate(2000, 10, 20))));
    const int spare = fontMetrics().maxWidth() - fontMetrics().averageCharWidth();
    return {QLineEdit::minimumSizeHint().width() - spare + date, QLineEdit::sizeHint().height()};
}

QPixmap TCustomDateEdit::GetDefaultBitmap() const {
    return SvgPixmap(":/kit/calendar/date-edit.svg", {28, 13});
}

void TCustomDateEdit::ButtonClick() {
    TCustomComboEdit::ButtonClick();
    if (CalendarStyle() != csDialog)
        return;
    const QPointer alive(this);
    TDateTime date = GetDate();
    if (!SelectDate(date, dialogTitle_, calendar_) || !alive)
        return;
    if (QVariant value = date; AcceptPopup(value))
        SetDateSelect(value.toDouble());
}

void TCustomDateEdit::SetPopupValue(const QVariant& value) {
    TCustomComboEdit::SetPopupValue(StrToDateFmtDef(dateFormat_, value.toString(), NullDate));
}

bool TCustomDateEdit::AcceptPopup(QVariant& value) {
    TDateTime date = value.toDouble();
    bool action = true;
    if (OnAcceptDate)
        OnAcceptDate(date, action);
    value = date;
    return action;
}

void TCustomDateEdit::AcceptValue(const QVariant& value) {
    const TDateTime before = GetDate();
    SetDate(value.toDouble());
    if (GetDate() != before)
        emit OnChange();
}

void TCustomDateEdit::Change() {
    if (!formatting_)
        TCustomComboEdit::Change();
}

bool TCustomDateEdit::KeyDown(const QKeyEvent& event) {
    if (TCustomComboEdit::KeyDown(event))
        return true;
    auto* calendar = qobject_cast<TPopupCalendar*>(Popup());
    if (!PopupVisible() || !calendar)
        return DateKeyDown(event);
    if (IsCalendarKey(event))
        calendar->KeyDown(event);
    return IsCalendarKey(event);
}

bool TCustomDateEdit::DateKeyDown(const QKeyEvent& event) {
    if (!DirectInput() || !IsCommandCharacter(event.text()) ||
        event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool today = event.text().toUpper() == "T";
    if (!today && event.modifiers() != Qt::KeypadModifier)
        return event.text() != separator_;
    if (!EditCanModify())
        return true;
    const QDate from = today || GetDate() == NullDate ? QDate::currentDate() : DateOf(GetDate());
    const TDateTime date = ToDateTime(from.addDays(today ? 0 : event.text() == "+" ? 1 : -1));
    if (ValidDateTime(date))
        SetDateSelect(date);
    return true;
}

void TCustomDateEdit::DoExit() {
    if (checkOnExit_)
        CheckValidDate();
}

bool TCustomDateEdit::event(QEvent* event) {
    if (event->type() == QEvent::Polish || event->type() == QEvent::LocaleChange)
        UpdateMask();
    return TCustomComboEdit::event(event);
}

void TCustomDateEdit::mouseReleaseEvent(QMouseEvent* event) {
    TCustomComboEdit::mouseReleaseEvent(event);
    // Wherever an empty edit is clicked, a date is typed from its beginning.
    if (Text().isEmpty())
        setCursorPosition(0);
}

}  // namespace kit
