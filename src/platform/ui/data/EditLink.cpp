#include "platform/ui/data/EditLink.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "platform/ui/Application.h"

TEditLink::TEditLink(QLineEdit& edit, std::function<void()> showField) {
    connect(this, &TEditLink::OnDataChange, this, [this, showField = std::move(showField)] {
        if (!startingEdit_)
            showField();
    });
    connect(this, &TEditLink::OnFocusRequest, &edit, qOverload<>(&QWidget::setFocus));
    connect(&edit, &QLineEdit::textEdited, this, &TEditLink::TextEdited);
    // Also for a text that the program sets. Showing the field clears the flag again.
    connect(&edit, &QLineEdit::textChanged, this, [this] {
        if (Editing())
            SetModified();
    });
}

void TEditLink::TextEdited() {
    // The line edit is in the middle of its change and cannot be unwound.
    bool editing = false;
    Guarded([&] {
        const QScopedValueRollback starting(startingEdit_, true);
        editing = Edit();
    });
    if (editing)
        return SetModified();
    Reset();
}

bool TEditLink::UsesKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape || !Modified())
        return false;
    Reset();
    return true;
}
