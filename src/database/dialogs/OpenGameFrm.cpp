#include "database/dialogs/OpenGameFrm.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>

#include "database/dialogs/DialogParts.h"
#include "database/store/GameFile.h"
#include "grid/DataGrid.h"
#include "platform/ui/data/DBEdit.h"

TOpenGameForm::TOpenGameForm(QWidget* owner, TDataSource& dsLoadGame)
    : TForm(owner), DataGrid1(CreateChoiceGrid(dsLoadGame, {{"EVENT", 30}, {"WHITE", 160}, {"BLACK", 160}})) {
    setWindowTitle("Загрузить игру");
    SetShowHint(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(DataGrid1, 1);

    auto* details = new QGridLayout;
    layout->addLayout(details);
    details->setVerticalSpacing(6);
    const struct {
        const char* label;
        const char* field;
        int row, column, span;
    } edits[] = {{"Турнир", "TOURNAMENT", 0, 0, 5},
                 {"Место проведения", "PLACE", 1, 0, 5},
                 {"Тур", "TOUR", 2, 0, 1},
                 {"Результат", "RESULT", 2, 2, 1},
                 {"Дата", "DATE_TIME", 2, 4, 1}};
    for (const auto& [label, field, row, column, span] : edits) {
        auto* edit = new TDBEdit;
        edit->Bind(&dsLoadGame, field);
        AddLabelled(*details, row, column, label, edit, span);
    }
    layout->addWidget(CreateOkCancelButtons());
    resize(600, 440);

    connect(this, &TForm::OnShow, DataGrid1, qOverload<>(&QWidget::setFocus));
    connect(this, &TForm::OnActivate, this, &TOpenGameForm::FormActivate);
    connect(this, &TForm::OnClose, this, [this] { EndEdit(*this, *DataGrid1->DataSet()); });
    Loaded();
}

void TOpenGameForm::FormActivate() {
    ListGameFile(FileName, *DataGrid1->DataSet());
}
