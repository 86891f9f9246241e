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
    try {
        const QScopedValueRollback starting(startingEdit_, true);
        if (Edit())
            return SetModified();
    } catch (const Exception& failure) {
        // The line edit is in the middle of its change and cannot be unwound.
        Application().HandleException(failure);
    }
    Reset();
}

bool TEditLink::UsesKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape || !Modified())
        return false;
    Reset();
    return true;
}
