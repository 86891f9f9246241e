// The dialog with the moves of the game list's current game, whose marks can be changed in it.
#pragma once

#include "platform/ui/Form.h"

class TdmBoard;

namespace grid {
class TDataGrid;
}

class TGameTextForm : public TForm {
    Q_OBJECT

public:
    TGameTextForm(QWidget* owner, TdmBoard& dmBoard);

    grid::TDataGrid* const dbgText;
};
