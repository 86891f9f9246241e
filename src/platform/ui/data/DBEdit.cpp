#include "platform/ui/data/DBEdit.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QKeyEvent>

#include "platform/ui/EditExit.h"

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), TDataAware(*this, [this] { ShowField(); }) {
    connect(&link_, &TEditLink::OnUpdateData, this, [this] { Field()->SetText(text()); });
    ShowField();
}

void TDBEdit::SetReadOnly(bool readOnly) {
    link_.SetReadOnly(readOnly);
    link_.Reset();
}

void TDBEdit::ShowField() {
    const TField* field = Field();
    const QString value = !field ? QString() : entered_ ? field->Text() : field->DisplayText();
    const bool limited = field && field->IsString() && field->Size() > 0;
    // A value that another program has made too long is still shown whole.
    const int limit = std::max(limited ? field->Size() : int(std::numeric_limits<short>::max()), int(value.size()));
    if (limit != maxLength())
        setMaxLength(limit);
    if (value != text()) {
        setText(value);
        setCursorPosition(0);
    }
    setReadOnly(!link_.CanModify());
}

void TDBEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool command = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (link_.UsesKey(*event))
        selectAll();
    else if (Field() && !command && typed.size() == 1 && typed[0].isPrint() && !Field()->IsValidChar(typed[0]))
        QApplication::beep();
    else
        QLineEdit::keyPressEvent(event);
}

void TDBEdit::focusInEvent(QFocusEvent* event) {
    entered_ = true;
    if (!link_.Modified())
        link_.Reset();
    QLineEdit::focusInEvent(event);
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (IsExit(*event) && TryExit(*this, *event, [this] { link_.UpdateRecord(); })) {
        entered_ = false;
        link_.Reset();
    }
}
