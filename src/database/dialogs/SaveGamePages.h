// The three pages of the save-game dialog. They hold the controls; the dialog turns the pages and does the saving.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "database/dialogs/NameComboBox.h"
#include "kit/controls/DateEdit.h"

class TdmBoard;

namespace grid {
class TDataGrid;
}

// The header of the game, and where it is to go.
class TMainPage : public QWidget {
public:
    explicit TMainPage(bool hasDatabase);

    QLineEdit* const edTournament;
    QLineEdit* const edPlace;
    kit::TDateEdit* const deDateTime;
    QLineEdit* const edTour;
    QLineEdit* const edWhitePlayer;
    QLineEdit* const edBlackPlayer;
    // The buttons' ids count from 0.
    QButtonGroup* const rgResult;
    QCheckBox* const chbSaveDB;
    QCheckBox* const chbSaveDebut;
    QCheckBox* const chbSaveToFile;
    QPushButton* const bbAddInfo;
    QPushButton* const bbAnalise;

private:
    QWidget* CreateResultBox();
};

// What only the game store keeps.
class TAddInfoPage : public QWidget {
public:
    TAddInfoPage();

    // Brings the lists up to date, shows that opening, and fills in a first name where there is none.
    void FillNames(TdmBoard& dmBoard, int debutId);

    TNameComboBox* const cbDebutName;
    TNameComboBox* const cbCategoryName;
    QPlainTextEdit* const Comment;
    TNameComboBox* const cbSourceName;
    QLineEdit* const edPage;
    QLineEdit* const edDiagram;
    QPushButton* const BitBtn5;  // To the main page.
    QPushButton* const BitBtn7;  // To the marks.
};

// The marks of the half-moves.
class TAnalisePage : public QWidget {
public:
    explicit TAnalisePage(TdmBoard* dmBoard);

    grid::TDataGrid* const DataGrid1;  // Null without a database.
    QPushButton* const BitBtn6;        // To the main page.
    QPushButton* const BitBtn8;        // To the additional information.
};
