#include "database/dialogs/SaveDebutFrm.h"

#include <algorithm>

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

#include "database/dialogs/DialogParts.h"
#include "database/dialogs/ProgressScope.h"
#include "database/store/DMBoardFrm.h"
#include "grid/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/OnScreen.h"

namespace {

constexpr int AnalysisHeight = 350;
constexpr int Margin = 12;
constexpr const char* ShowAnalysis = "Анализ >>";
constexpr const char* HideAnalysis = "<< Назад";

}  // namespace

TSaveDebutForm::TSaveDebutForm(QWidget* owner, TdmBoard& dmBoard)
    : TForm(owner),
      cbDebutName(new TNameComboBox(TNameComboBox::TOrder::Sorted)),
      btnAnalise(new QPushButton(ShowAnalysis)),
      pbFillDebut(CreateProgressBar()),
      pnlAnalise(new QWidget),
      dbgDebut(CreateMovesGrid(dmBoard.dsTmpMove)),
      dmBoard_(dmBoard) {
    setWindowTitle("Сохранить дебют");
    SetShowHint(true);
    SetBorderStyle(bsDialog);
    cbDebutName->setMinimumContentsLength(26);
    for (grid::TColumn* column : dbgDebut->Columns().Items())
        column->SetFont(TFont("Courier New", -13));
    CreateLayout();

    connect(btnAnalise, &QPushButton::clicked, this, GuardedSlot(this, &TSaveDebutForm::btnAnaliseClick));
    connect(this, &TForm::OnShow, cbDebutName, qOverload<>(&QWidget::setFocus));
    connect(this, &TForm::OnActivate, this, &TSaveDebutForm::FormActivate);
    connect(this, &TForm::OnClose, this, &TSaveDebutForm::FormClose);
    Loaded();
}

void TSaveDebutForm::CreateLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(CreateCaptionPanel("  Запись дебютного варианта в БД", "game-save-debut"));

    auto* pnlDebut = new QGridLayout;
    layout->addLayout(pnlDebut);
    pnlDebut->setContentsMargins(Margin, Margin + 4, Margin, 4);
    pnlDebut->setSpacing(8);
    AddLabelled(*pnlDebut, 0, 0, "Дебют", cbDebutName);
    pnlDebut->addWidget(btnAnalise, 0, 2);
    pnlDebut->addWidget(pbFillDebut, 0, 3);
    pnlDebut->setColumnStretch(1, 3);
    pnlDebut->setColumnStretch(3, 2);

    auto* group = new QGroupBox("  Анализ  ");
    (new QVBoxLayout(group))->addWidget(dbgDebut);
    auto* analysis = new QVBoxLayout(pnlAnalise);
    analysis->setContentsMargins(Margin, 8, Margin, 0);
    analysis->addWidget(group);
    pnlAnalise->setFixedHeight(AnalysisHeight);
    pnlAnalise->hide();
    layout->addWidget(pnlAnalise);

    auto* pnlButton = new QHBoxLayout;
    layout->addLayout(pnlButton);
    pnlButton->setContentsMargins(Margin, Margin, Margin, Margin);
    pnlButton->addStretch(1);
    pnlButton->addWidget(CreateOkCancelButtons());
}

void TSaveDebutForm::FormActivate() {
    const int namesBefore = cbDebutName->count();
    cbDebutName->Fill(dmBoard_.tblDebut);
    if (cbDebutName->count() != namesBefore)
        cbDebutName->setCurrentIndex(-1);

    const TProgressScope progress(dmBoard_, *pbFillDebut);
    dmBoard_.CopyMovesToTmpMove(BookMark);
}

void TSaveDebutForm::btnAnaliseClick() {
    const bool show = pnlAnalise->isHidden();
    btnAnalise->setMinimumWidth(btnAnalise->width());
    btnAnalise->setText(show ? HideAnalysis : ShowAnalysis);
    if (show) {
        // A small screen leaves the analysis less than its height.
        const int room = RoomOnScreen(*this).height() - height();
        pnlAnalise->setFixedHeight(std::max(std::min(AnalysisHeight, room), pnlAnalise->minimumSizeHint().height()));
    }
    pnlAnalise->setVisible(show);
    if (show) {
        // It takes its new size at once, and moves up as far as it must to stay on the screen.
        layout()->activate();
        FitOnScreen(*this);
    }
}

void TSaveDebutForm::FormClose() {
    if (WantsSaving()) {
        const TProgressScope progress(dmBoard_, *pbFillDebut);
        // Does something only if the copy failed when the dialog opened.
        dmBoard_.CopyMovesToTmpMove(BookMark);
        dmBoard_.SaveLineToBook(DebutID(), FinalPosition);
    }
    dmBoard_.EmptyTmpMove();
}

bool TSaveDebutForm::WantsSaving() const {
    if (ModalResult() != mrOk)
        return false;
    return DebutID() != 0 ||
           Application().MessageBox("Не указан дебют. Продолжить запись?", QMessageBox::Question,
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes;
}
