// The dialog that collects a game's header and saves the game to the store, the opening book and a game file. A save
// that fails leaves the dialog open and, as far as can be, nothing written.
#pragma once

#include "database/dialogs/SaveGamePages.h"
#include "database/store/GameFile.h"
#include "database/store/GameStore.h"
#include "platform/ui/Form.h"

class QProgressBar;
class QStackedWidget;

class TSaveGameForm : public TForm {
    Q_OBJECT

public:
    // `dmBoard` is null without an open database; the game can then only go to a file.
    TSaveGameForm(QWidget* owner, TdmBoard* dmBoard, TDataSet& journal);

    // 1 white won, 2 black won, 3 draw, 4 unknown.
    int ResultID() const;
    QString ResultText() const { return GameResultText(ResultID()); }

    // Both are set before the dialog is shown. The start is empty for a game from the initial position.
    QString FinalPosition;
    QString StartPosition;
    // The opening that the dialog shows when it opens, and has shown when it closes.
    int DebutID = 0;
    // The number that the game was last given in a file.
    int EventNo = 0;

    TMainPage* const Main;
    TAddInfoPage* const AddInfo;
    TAnalisePage* const Analise;
    QProgressBar* const pbFillGame;

private:
    void ShowPage(QWidget* page);
    void FormActivate();
    void FormClose();
    void Save();
    void SaveToDatabase(const TGameDetails& details, const QString& fileName, const TGameFileHeader& header);

    // What has been typed. These throw for what cannot be saved, with the keyboard in the control at fault.
    TGameFileHeader ReadFileHeader();
    TGameDetails ReadDetails();
    int NumberIn(QLineEdit& edit, const QString& label);
    int IDIn(TNameComboBox& box, const QString& label, bool mayBeEmpty);
    void PointAt(QWidget& control);

    TdmBoard* dmBoard_;
    TDataSet& journal_;
    QStackedWidget* pages_;
    QString lastFile_;
};
