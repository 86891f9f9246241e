#include "database/dialogs/SourceListFrm.h"

#include "database/dialogs/DialogParts.h"
#include "database/store/DMBoardFrm.h"
#include "grid/DataGrid.h"

TSourceListForm::TSourceListForm(QWidget* owner, TdmBoard& dmBoard)
    : TForm(owner),
      dbgSurceList(CreateGrid(dmBoard.dsSourceList, {{"SOURCE_NAME", 300}, {"PAGE", 60}, {"DIAGRAM", 60}})) {
    setWindowTitle("Ссылки");
    SetShowHint(true);
    dbgSurceList->Columns()[0].SetAlwaysShowEditButton(true);
    MakeGridDialog(*this, *dbgSurceList);
    resize(560, 260);
    Loaded();
}
