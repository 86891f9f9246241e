// The window with the header of the game.
#pragma once

#include "app/ChildForm.h"
#include "app/GameHeader.h"
#include "platform/ui/grid/ValueList.h"

class TInfoForm : public TChildForm {
    Q_OBJECT

public:
    explicit TInfoForm(QMdiArea& area);

    void ShowHeader(const TGameHeader& header);

    QSize sizeHint() const override;

    TValueList* const ValueList;

private:
    void FormActivate();
};
