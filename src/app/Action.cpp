#include "app/Action.h"

#include <exception>

#include "platform/ui/Application.h"
#include "platform/ui/PublishedProp.h"

TAction::TAction(const QString& caption, QObject* owner) : QAction(caption, owner) {
    connect(this, &QAction::triggered, this, &TAction::Execute);
}

void TAction::SetHint(const QString& hint) {
    hint_ = hint;
    setToolTip(GetShortHint(hint));
    setStatusTip(GetLongHint(hint));
}

void TAction::Execute() {
    // Qt has changed the check mark already.
    if (isCheckable() && !autoCheck_)
        toggle();
    // An exception must not unwind through the menu or the button that is still at work.
    if (OnExecute)
        Guarded(OnExecute);
    emit AfterExecute();
}
