#include "app/GameCommands.h"

#include <functional>
#include <utility>

#include "app/MainFrm.h"
#include "database/dialogs/BookFrm.h"
#include "database/dialogs/ChangeDebutFrm.h"
#include "database/dialogs/FindPositionFrm.h"
#include "database/dialogs/GameFileDialog.h"
#include "database/dialogs/GameListFrm.h"
#include "database/dialogs/OpenGameFrm.h"
#include "database/dialogs/SaveDebutFrm.h"
#include "database/dialogs/SaveGameFrm.h"
#include "database/store/DMBoardFrm.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Application.h"

namespace {

// The fields are named in the header's order.
TGameHeader HeaderOf(const TDataSet& games, const QString& fieldNames) {
    const QList<TField*> fields = games.FieldList(fieldNames);
    const auto text = [&](int index) { return fields[index]->AsString(); };
    return {text(0), text(1), text(2), text(3), text(4), text(5), text(6)};
}

TGameHeader HeaderOf(const TMainPage& page) {
    return {.White = page.edWhitePlayer->text(),
            .Black = page.edBlackPlayer->text(),
            .Tournament = page.edTournament->text(),
            .Place = page.edPlace->text(),
            .Date = page.deDateTime->Text(),
            .Tour = page.edTour->text(),
            .Result = page.rgResult->checkedButton()->text()};
}

}  // namespace

TGameCommands::TGameCommands(TMainForm& form)
    : form_(form), dmBoard_(form.dmBoard && form.dmBoard->DatabaseOpen ? form.dmBoard.get() : nullptr) {
    const std::pair<TActionId, std::function<void()>> fileHandlers[] = {
        {actGameNew, [this] { actGameNewExecute(); }},
        {actGameOpen, [this] { actGameOpenExecute(); }},
        {actGameSave, [this] { actGameSaveExecute(); }},
    };
    const std::pair<TActionId, std::function<void()>> databaseHandlers[] = {
        {actGameSaveDebut, [this] { actGameSaveDebutExecute(); }},
        {actDBGameList, [this] { actDBGameListExecute(); }},
        {actDBSearchPosition, [this] { actDBSearchPositionExecute(); }},
        {actDBChangeScore, [this] { actDBChangeScoreExecute(); }},
        {actDBEdit, [this] { Dialog(bookForm_, *dmBoard_).ShowModal(); }},
    };
    for (const auto& [action, handler] : fileHandlers)
        form.Actions[action].OnExecute = handler;
    // Their actions are not disabled until the window has started up.
    if (!dmBoard_)
        return;
    for (const auto& [action, handler] : databaseHandlers)
        form.Actions[action].OnExecute = handler;
    connect(&form.BookPlay, &TBookPlay::OnOpening, this, [this](int debutId) { debutId_ = debutId; });
}

TGameCommands::~TGameCommands() = default;

template <class TDialog, class... TArguments>
TDialog& TGameCommands::Dialog(std::unique_ptr<TDialog>& dialog, TArguments&&... arguments) {
    if (!dialog)
        dialog = std::make_unique<TDialog>(&form_, std::forward<TArguments>(arguments)...);
    return *dialog;
}

TGameListForm& TGameCommands::GameListForm() {
    return Dialog(gameListForm_, *dmBoard_, form_.Folder.SettingsFile());
}

// The journal and the name of the opening go when the board drops its history.
void TGameCommands::actGameNewExecute() {
    form_.Windows.SetHeader({});
    form_.Board.StopGame();
    form_.Settings.ApplyGameMode();
    form_.StatusBar.SetText(TStatusPanel::Turn, {});
    form_.Board.Play(true);
    // Last, as a file that another program holds fails it, and the new game is under way by then.
    if (dmBoard_)
        dmBoard_->tblDebut.First();
}

void TGameCommands::actGameOpenExecute() {
    const QString fileName = AskGameFileToOpen(&form_, lastOpenedFile_);
    if (fileName.isEmpty())
        return;
    TOpenGameForm& dialog = Dialog(openGameForm_, form_.dmMoves.dsLoadGame);
    dialog.FileName = lastOpenedFile_ = fileName;
    TDataSet& games = form_.dmMoves.tblLoadGame;
    if (dialog.ShowModal() != mrOk || games.IsEmpty())
        return;
    FinishLoading(HeaderOf(games, "WHITE;BLACK;TOURNAMENT;PLACE;DATE_TIME;TOUR;RESULT"),
                  form_.Board.LoadGameFromFile(fileName, games.RecNo()));
}

void TGameCommands::actGameSaveExecute() {
    TSaveGameForm& dialog = Dialog(saveGameForm_, dmBoard_, form_.dmMoves.tblMoves);
    dialog.FinalPosition = form_.Board.GetFinalPositionText();
    dialog.StartPosition = form_.Board.GetStartPositionText();
    dialog.DebutID = std::exchange(debutId_, std::nullopt).value_or(dialog.DebutID);
    if (const TGameMode mode = form_.Board.GameMode(); mode != TGameMode::HumanHuman) {
        const QString computer = form_.windowTitle();
        dialog.Main->edWhitePlayer->setText(mode == TGameMode::HumanWhite ? QString() : computer);
        dialog.Main->edBlackPlayer->setText(mode == TGameMode::HumanBlack ? QString() : computer);
    }
    if (dialog.ShowModal() == mrOk)
        form_.Windows.SetHeader(HeaderOf(*dialog.Main));
    // When the file dialog and this one close within an instant, the window manager may give the keyboard to nobody.
    form_.activateWindow();
}

void TGameCommands::actGameSaveDebutExecute() {
    TSaveDebutForm& dialog = Dialog(saveDebutForm_, *dmBoard_);
    dialog.FinalPosition = form_.Board.GetFinalPositionText();
    dialog.ShowModal();
}

void TGameCommands::actDBGameListExecute() {
    TGameListForm& dialog = GameListForm();
    dialog.ShowModal();
    if (const std::optional<TStoredGame>& game = dialog.ChosenGame) {
        FinishLoading(HeaderOf(dmBoard_->tblGame, "WHITE_PLAYER;BLACK_PLAYER;TOURNAMENT;PLACE;YEAR;TOUR;RESULT_NAME"),
                      form_.Board.LoadGame(game->GameText, game->StartPosition, game->Positions));
    }
}

void TGameCommands::actDBSearchPositionExecute() {
    if (const auto gameId = Dialog(findPositionForm_, *dmBoard_).Execute(form_.Board.GetPositionText())) {
        GameListForm().GoToGame(*gameId);
        actDBGameListExecute();
    }
}

void TGameCommands::actDBChangeScoreExecute() {
    if (dmBoard_->GoToMarkedMove())
        Dialog(changeDebutForm_, *dmBoard_).ShowModal();
}

// The header changes only once the board has taken the game.
void TGameCommands::FinishLoading(const TGameHeader& header, const std::optional<TLoadStop>& stop) {
    form_.Windows.SetHeader(header);
    if (!stop)
        return;
    const QString text = QString("Партия загружена не до конца: %1-й ход %2 \"%3\" невозможен")
                             .arg(QString::number(stop->MoveNumber), stop->Side == TSide::White ? "белых" : "черных",
                                  FromCp1251(QByteArray::fromStdString(stop->Text)));
    Application().MessageBox(text, QMessageBox::Warning);
}
