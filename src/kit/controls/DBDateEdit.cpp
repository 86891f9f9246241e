#include "kit/controls/DBDateEdit.h"

#include <QKeyEvent>

#include "kit/utils/KitDrawing.h"

namespace kit {

TDBDateEdit::TDBDateEdit(QWidget* parent) : TCustomDateEdit(parent), TDataAware(*this, [this] { DataChange(); }) {
    OnAcceptDate = [this](TDateTime&, bool& action) { action = EditCanModify(); };
    connect(&link_, &TEditLink::OnEditingChange, this, &TDBDateEdit::EditingChange);
    connect(&link_, &TEditLink::OnUpdateData, this, &TDBDateEdit::UpdateData);
    UpdateTextLock();
}

void TDBDateEdit::SetReadOnly(bool readOnly) {
    link_.SetReadOnly(readOnly);
    link_.Reset();
}

void TDBDateEdit::DataChange() {
    SetDate(Field() ? Field()->AsDateTime() : NullDate);
    setModified(false);
    UpdateTextLock();
}

void TDBDateEdit::EditingChange() {
    if (link_.Editing() && DefaultToday() && link_.CanModify() && Field()->AsDateTime() == NullDate)
        Field()->SetAsDateTime(Now());
}

void TDBDateEdit::UpdateData() {
    CheckValidDate();
    // Not a sum: before 1900 the days are negative, and adding the time would give the next day.
    if (const TDateTime date = GetDate(); date != NullDate)
        Field()->SetAsDateTime(ToDateTime(DateOf(date), TimeOf(Field()->AsDateTime())));
    else
        Field()->Clear();
}

void TDBDateEdit::AcceptValue(const QVariant& value) {
    TCustomDateEdit::AcceptValue(value);
    link_.UpdateRecord();
}

bool TDBDateEdit::KeyDown(const QKeyEvent& event) {
    if (TCustomDateEdit::KeyDown(event) || link_.UsesKey(event))
        return true;
    const bool command = event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    const QChar typed = event.text().size() == 1 && !command ? event.text().front() : QChar();
    if (Field() && typed.isPrint() && !typed.isDigit() && typed != DateSeparator()) {
        MessageBeep();
        return true;
    }
    const bool changes = typed.isDigit() || event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete ||
                         event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut);
    return changes && (isReadOnly() || !EditCanModify());
}

void TDBDateEdit::DoExit() {
    TCustomDateEdit::DoExit();
    link_.UpdateRecord();
    setCursorPosition(0);
}

}  // namespace kit
