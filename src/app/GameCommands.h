// The commands that deal with a whole game, and those that open the database's dialogs.
#pragma once

#include <memory>
#include <optional>

#include <QObject>

#include "app/GameHeader.h"
#include "board/GameLoader.h"

class TBookForm;
class TChangeDebutForm;
class TdmBoard;
class TFindPositionForm;
class TGameListForm;
class TMainForm;
class TOpenGameForm;
class TSaveDebutForm;
class TSaveGameForm;

class TGameCommands : public QObject {
public:
    // Uses the parts of the window that are made before it.
    explicit TGameCommands(TMainForm& form);
    ~TGameCommands() override;

private:
    void actGameNewExecute();
    void actGameOpenExecute();
    void actGameSaveExecute();
    void actGameSaveDebutExecute();
    void actDBGameListExecute();
    void actDBSearchPositionExecute();
    void actDBChangeScoreExecute();

    // A dialog is made when it is first wanted, so that the program starts sooner, and then keeps what was typed.
    template <class TDialog, class... TArguments>
    TDialog& Dialog(std::unique_ptr<TDialog>& dialog, TArguments&&... arguments);
    TGameListForm& GameListForm();
    void FinishLoading(const TGameHeader& header, const std::optional<TLoadStop>& stop);

    TMainForm& form_;
    // Null without an open database, whose commands are then disabled.
    TdmBoard* dmBoard_;
    // Of the latest book move, until the save dialog has been told.
    std::optional<int> debutId_;
    QString lastOpenedFile_;

    std::unique_ptr<TSaveDebutForm> saveDebutForm_;
    std::unique_ptr<TSaveGameForm> saveGameForm_;
    std::unique_ptr<TOpenGameForm> openGameForm_;
    std::unique_ptr<TChangeDebutForm> changeDebutForm_;
    std::unique_ptr<TBookForm> bookForm_;
    std::unique_ptr<TGameListForm> gameListForm_;
    std::unique_ptr<TFindPositionForm> findPositionForm_;
};
