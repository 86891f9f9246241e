// The program's frame window. It only puts the parts together: each of them handles its own actions and events.
#pragma once

#include <memory>

#include <QMdiArea>

#include "app/AboutFrm.h"
#include "app/BoardEvents.h"
#include "app/BoardSettings.h"
#include "app/BookPlay.h"
#include "app/ChildWindows.h"
#include "app/DMMovesFrm.h"
#include "app/GameCommands.h"
#include "app/MainActions.h"
#include "app/ProgramFolder.h"
#include "app/SetTimeFrm.h"
#include "app/SettingFrm.h"
#include "app/StatusBar.h"
#include "app/TrayMinimizer.h"
#include "board/pvxRus.h"
#include "database/store/DMBoardFrm.h"
#include "kit/settings/FormStorage.h"
#include "kit/utils/KitTray.h"
#include "platform/ui/Form.h"
#include "vela/velaMultiLng.h"

class TMainForm : public TForm {
    Q_OBJECT

public:
    explicit TMainForm(const TProgramFolder& folder);
    ~TMainForm() override;

    // Each part may use those above it.
    const TProgramFolder Folder;
    TStatusBar StatusBar{this};  // Outlives the actions: a button that goes from under the mouse clears its hint.
    TMainActions Actions{this};
    QMdiArea Area{this};
    TpvxBoard Board{Area.viewport()};
    TdmMoves dmMoves;
    // Null when the folder has no database file.
    const std::unique_ptr<TdmBoard> dmBoard = TdmBoard::CreateIfExists(Folder.Path(), dmMoves.tblMoves);
    TBoardSettings Settings{*this, Actions, Board};
    TChildWindows Windows{Area, Actions, Board, dmMoves, Folder.SettingsFile()};
    TBoardEvents Events{Board, Actions, dmMoves, Windows, StatusBar};
    TBookPlay BookPlay{dmBoard.get(), Board, Actions, Settings, dmMoves, Windows};
    TGameCommands GameCommands{*this};
    TSettingForm SettingForm{this};
    TSetTimeForm SetTimeForm{this, Folder.SettingsFile()};
    TAboutForm AboutForm{this};
    kit::TFormStorage fsMain{this};
    kit::TKitTrayIcon TrayIcon{this};
    vela::TvelaMultiLNG MainLNG{this};

signals:
    // The first activation has applied all the stored settings.
    void OnReady();

protected:
    bool event(QEvent* event) override;

private:
    void CreateLayout();
    void ConnectActions();
    void FormActivate();
    void RunStartUpStep(std::size_t index);
    void UpdateDBActions();
    void ReportDatabaseFailure() const;
    void actMovePrevExecute();
    void actTimeSetExecute();
    void actHelpHelpExecute() const;

    TTrayMinimizer minimizer_{*this, TrayIcon};
    bool firstActivate_ = true;
};
