// The dialog with the books and magazines in which the game list's current game is printed.
#pragma once

#include "platform/ui/Form.h"

class TdmBoard;

namespace grid {
class TDataGrid;
}

class TSourceListForm : public TForm {
    Q_OBJECT

public:
    TSourceListForm(QWidget* owner, TdmBoard& dmBoard);

    grid::TDataGrid* const dbgSurceList;
};
