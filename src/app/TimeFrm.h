// The window with the two clocks: white's on the left, black's on the right.
#pragma once

#include "app/ChildForm.h"
#include "platform/core/DateTime.h"

class QLabel;

class TTimeForm : public TChildForm {
    Q_OBJECT

public:
    explicit TTimeForm(QMdiArea& area);

    void ShowTimes(TDateTime white, TDateTime black);

    QLabel* const lbWhiteTime;
    QLabel* const lbBlackTime;
};
