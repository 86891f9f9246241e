// The dialog that lists the games of a game file. The chosen game is the current row of the list that it was given.
// The user may mend that game's header in the list before it is loaded; the file itself is never written.
#pragma once

#include "platform/ui/Form.h"

class TDataSource;

namespace grid {
class TDataGrid;
}

class TOpenGameForm : public TForm {
    Q_OBJECT

public:
    TOpenGameForm(QWidget* owner, TDataSource& dsLoadGame);

    // Set before the dialog is shown.
    QString FileName;

    grid::TDataGrid* const DataGrid1;

private:
    void FormActivate();
};
