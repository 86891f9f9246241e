#include "database/dialogs/BookFrm.h"

#include <QBoxLayout>
#include <QDialogButtonBox>

#include "database/dialogs/DialogParts.h"
#include "database/store/DMBoardFrm.h"
#include "grid/DataGrid.h"
#include "platform/ui/Application.h"

TBookForm::TBookForm(QWidget* owner, TdmBoard& dmBoard)
    : TForm(owner), pcBook(new QTabWidget), dbnBook(new TDBNavigator) {
    setWindowTitle("Редактирование справочников");
    SetShowHint(true);
    const std::pair<const char*, TDataSource*> tabs[] = {
        {"Дебюты", &dmBoard.dsDebut}, {"Категории", &dmBoard.dsCategory}, {"Источники", &dmBoard.dsSource}};
    for (const auto& [caption, source] : tabs) {
        grids_ << CreateGrid(*source, {{"NAME", 400}});
        auto* page = new QWidget;
        (new QVBoxLayout(page))->addWidget(grids_.last());
        pcBook->addTab(page, caption);
    }

    auto* bottom = new QHBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(pcBook, 1);
    layout->addLayout(bottom);
    bottom->addWidget(dbnBook);
    bottom->addWidget(CreateOkCancelButtons(), 1);
    resize(520, 440);

    connect(pcBook, &QTabWidget::currentChanged, this, GuardedSlot(this, &TBookForm::pcBookChange));
    connect(this, &TForm::OnShow, this, &TBookForm::FormShow);
    connect(this, &TForm::OnClose, this, &TBookForm::FormClose);
    Loaded();
}

void TBookForm::FormShow() {
    pcBook->setCurrentIndex(0);
    pcBookChange();
}

void TBookForm::pcBookChange() {
    grid::TDataGrid& grid = Grid(pcBook->currentIndex());
    dbnBook->SetDataSource(grid.DataSource());
    grid.setFocus();
}

void TBookForm::FormClose() {
    for (const grid::TDataGrid* grid : std::as_const(grids_))
        EndEdit(*this, *grid->DataSet());
}
