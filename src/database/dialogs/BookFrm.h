// The dialog for the reference tables: the openings, the categories and the sources. A row is stored as soon as it is
// left; Cancel drops only what is still being edited.
#pragma once

#include <QTabWidget>

#include "platform/ui/Form.h"
#include "platform/ui/data/DBNavigator.h"

class TdmBoard;

namespace grid {
class TDataGrid;
}

class TBookForm : public TForm {
    Q_OBJECT

public:
    TBookForm(QWidget* owner, TdmBoard& dmBoard);

    grid::TDataGrid& Grid(int tab) const { return *grids_[tab]; }

    QTabWidget* const pcBook;
    TDBNavigator* const dbnBook;

private:
    void FormShow();
    void pcBookChange();
    void FormClose();

    QList<grid::TDataGrid*> grids_;
};
