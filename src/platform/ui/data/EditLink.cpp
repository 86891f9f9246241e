#include "platform/ui/data/EditLink.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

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
    auto takeBack = qScopeGuard([this] { Reset(); });
    const QScopedValueRollback starting(startingEdit_, true);
    if (Edit()) {
        SetModified();
        takeBack.dismiss();
    }
}

bool TEditLink::UsesKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape || !Modified())
        return false;
    Reset();
    return true;
}
