// The dialog that browses, filters, sorts and edits the game store. The chosen game is the current row of tblGame.
#pragma once

#include <optional>

#include "database/dialogs/GameTextFrm.h"
#include "database/dialogs/NameComboBox.h"
#include "database/dialogs/SourceListFrm.h"
#include "database/store/GameStore.h"
#include "platform/sql/SqlTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBNavigator.h"

class QBoxLayout;
class QLayout;
class QPushButton;

class TGameListForm : public TForm {
    Q_OBJECT

public:
    TGameListForm(QWidget* owner, TdmBoard& dmBoard, const QString& settingsFile);

    // Makes it the current game; a filter that hides it is taken off.
    void GoToGame(qint64 id);

    // Only after OK on a game.
    std::optional<TStoredGame> ChosenGame;

    TDBNavigator* const dbnGame;
    TNameComboBox* const cbDebutName;
    TNameComboBox* const cbCategoryName;
    QComboBox* const cbSort;
    grid::TDataGrid* const dbgGameList;
    QPushButton* const BitBtn3;  // The moves.
    QPushButton* const BitBtn4;  // The sources.
    TGameTextForm* const GameTextForm;
    TSourceListForm* const SourceListForm;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateLayout();
    QLayout* CreateToolBars();
    // Side by side where the screen has room for both, else the sorting below the rest.
    void ArrangeToolBars();
    QLayout* CreateDetails();

    void FormActivate();
    void FormClose();
    void FillFilter(TNameComboBox& box, TSqlTable& table, const QString& all, const QString& field);
    void SetFilter(const QString& filter);
    void Reselect(const std::function<void()>& change);
    void ShowSelection();
    void UpdateButtons();

    TdmBoard& dmBoard_;
    QWidget* pnlDetails_ = new QWidget;
    QBoxLayout* toolBars_ = nullptr;
    TSqlTable tblDebut_;
    TSqlTable tblCategory_;
};
