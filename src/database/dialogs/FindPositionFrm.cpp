#include "database/dialogs/FindPositionFrm.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QScreen>

#include "database/dialogs/DialogParts.h"
#include "database/store/DMBoardFrm.h"
#include "grid/DataGrid.h"

TFindPositionForm::TFindPositionForm(QWidget* owner, TdmBoard& dmBoard)
    : TForm(owner),
      dbgFindPosition(CreateChoiceGrid(dmBoard.dsFindWhitePosition, {{"WHITE_PLAYER", 280},
                                                                     {"BLACK_PLAYER", 280},
                                                                     {"DEBUT.NAME", 280},
                                                                     {"CATEGORY.NAME", 190},
                                                                     {"RESULT.NAME", 190},
                                                                     {"MOVE_NUM", 90}})),
      dmBoard_(dmBoard) {
    setWindowTitle("Поиск позиции");
    SetShowHint(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(dbgFindPosition, 1);
    layout->addWidget(CreateOkCancelButtons());
    resize(QSize(940, 440).boundedTo(screen()->availableSize()));
    connect(this, &TForm::OnShow, dbgFindPosition, qOverload<>(&QWidget::setFocus));
    Loaded();
}

std::optional<qint64> TFindPositionForm::Execute(const QString& position) {
    const bool whiteToMove = position.endsWith('1');
    TSqlQuery& query = whiteToMove ? dmBoard_.qryFindWhitePosition : dmBoard_.qryFindBlackPosition;
    query.Close();
    query.SetParam("BOARD", position);
    dbgFindPosition->SetDataSource(whiteToMove ? &dmBoard_.dsFindWhitePosition : &dmBoard_.dsFindBlackPosition);
    query.Open();
    if (ShowModal() != mrOk || query.IsEmpty())
        return std::nullopt;
    return query.FieldByName("ID")->Value().toLongLong();
}
