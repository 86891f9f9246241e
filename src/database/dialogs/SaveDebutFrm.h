// The dialog that writes the game on the board into the opening book, under the name of an opening.
#pragma once

#include "database/dialogs/NameComboBox.h"
#include "platform/ui/Form.h"

class QProgressBar;
class QPushButton;
class TdmBoard;

namespace grid {
class TDataGrid;
}

class TSaveDebutForm : public TForm {
    Q_OBJECT

public:
    TSaveDebutForm(QWidget* owner, TdmBoard& dmBoard);

    // 0 when no opening is chosen.
    int DebutID() const { return cbDebutName->ShownID().value_or(0); }

    QString FinalPosition;

    TNameComboBox* const cbDebutName;
    QPushButton* const btnAnalise;
    QProgressBar* const pbFillDebut;
    QWidget* const pnlAnalise;
    grid::TDataGrid* const dbgDebut;

private:
    void CreateLayout();
    void FormActivate();
    void btnAnaliseClick();
    void FormClose();
    bool WantsSaving() const;

    TdmBoard& dmBoard_;
};
