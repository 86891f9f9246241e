// The dialog that changes the opening and the mark of a book move: the current row of the book's table of moves.
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "platform/ui/data/DBText.h"

class TdmBoard;

class TChangeDebutForm : public TForm {
    Q_OBJECT

public:
    TChangeDebutForm(QWidget* owner, TdmBoard& dmBoard);

    TDBLookupComboBox* const cbDebutName;
    TDBLookupComboBox* const cbScoreName;
    TDBText* const lbMove;
};
