// The window with the figures of the engine's search.
#pragma once

#include "app/ChildForm.h"

class QLabel;

class TAccountForm : public TChildForm {
    Q_OBJECT

public:
    explicit TAccountForm(QMdiArea& area);

    QLabel* const lbCount;
    QLabel* const lbDepth;
    QLabel* const lbValue;
    QLabel* const lbMove;
    QLabel* const lbDBCount;
};
