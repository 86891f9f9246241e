#include "app/Action.h"

TAction::TAction(const QString& caption, QObject* owner) : QAction(caption, owner) {
    connect(this, &QAction::triggered, this, &TAction::Execute);
}

void TAction::SetHint(const QString& hint) {
    setToolTip(hint.section('|', 0, 0));
    setStatusTip(hint.section('|', -1));
}

void TAction::Execute() {
    // Qt has changed the check mark already.
    if (isCheckable() && !autoCheck_)
        toggle();
    if (OnExecute)
        OnExecute();
    emit AfterExecute();
}
