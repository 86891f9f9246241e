#include "database/dialogs/GameTextFrm.h"

#include "database/dialogs/DialogParts.h"
#include "database/store/DMBoardFrm.h"
#include "grid/DataGrid.h"

TGameTextForm::TGameTextForm(QWidget* owner, TdmBoard& dmBoard)
    : TForm(owner), dbgText(CreateMovesGrid(dmBoard.dsGameMoves)) {
    setWindowTitle("Текст партии");
    SetShowHint(true);
    MakeGridDialog(*this, *dbgText);
    resize(360, 480);
    Loaded();
}
