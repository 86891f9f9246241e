#include "database/dialogs/ChangeDebutFrm.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>

#include "database/dialogs/DialogParts.h"
#include "database/store/DMBoardFrm.h"

TChangeDebutForm::TChangeDebutForm(QWidget* owner, TdmBoard& dmBoard)
    : TForm(owner), cbDebutName(new TDBLookupComboBox), cbScoreName(new TDBLookupComboBox), lbMove(new TDBText) {
    setWindowTitle("Параметы варианта");
    SetBorderStyle(bsDialog);
    cbDebutName->Bind(&dmBoard.dsBoard, "DEBUT_NAME");
    cbDebutName->setMinimumContentsLength(28);
    cbScoreName->Bind(&dmBoard.dsBoard, "SCORE_NAME");
    cbScoreName->setMinimumContentsLength(5);
    lbMove->Bind(&dmBoard.dsBoard, "MOVE");
    QFont bold = font();
    bold.setBold(true);
    lbMove->setFont(bold);

    auto* group = new QGroupBox;
    auto* fields = new QGridLayout(group);
    fields->setSpacing(10);
    AddLabelled(*fields, 0, 0, "Дебют", cbDebutName, 3);
    AddLabelled(*fields, 1, 0, "Оценка", cbScoreName);
    AddLabelled(*fields, 1, 2, "Ход", lbMove);
    fields->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(group);
    layout->addWidget(CreateOkCancelButtons());

    connect(this, &TForm::OnShow, cbScoreName, qOverload<>(&QWidget::setFocus));
    connect(this, &TForm::OnClose, this, [this, &dmBoard] { EndEdit(*this, dmBoard.tblBoard); });
    Loaded();
}
