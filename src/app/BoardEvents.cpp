#include "app/BoardEvents.h"

#include "kit/utils/KitDrawing.h"
#include "platform/ui/Application.h"
#include "platform/ui/Sound.h"

namespace {

bool AgainstComputer(TGameMode mode) {
    return mode == TGameMode::HumanWhite || mode == TGameMode::HumanBlack;
}

}  // namespace

TBoardEvents::TBoardEvents(TpvxBoard& board, TMainActions& actions, TdmMoves& dmMoves, TChildWindows& windows,
                           TStatusBar& statusBar)
    : board_(board), actions_(actions), dmMoves_(dmMoves), windows_(windows), statusBar_(statusBar) {
    connect(&board, &TpvxBoard::OnSaveMove, this, &TBoardEvents::BoardSaveMove);
    connect(&board, &TpvxBoard::OnHistoryCut, this, &TBoardEvents::BoardHistoryCut);
    connect(&board, &TpvxBoard::OnBoardChange, this, &TBoardEvents::BoardBoardChange);
    connect(&board, &TpvxBoard::OnDrawBoard, this, &TBoardEvents::BoardDrawBoard);
    connect(&board, &TpvxBoard::OnGameOver, this, &TBoardEvents::BoardGameOver);
    connect(&board, &TpvxBoard::OnTimer, this, &TBoardEvents::UpdateModeActions);
    // The timer is silent in set-up mode and once the game has stopped.
    connect(&actions, &TMainActions::AfterExecute, this, &TBoardEvents::UpdateModeActions);
    BoardDrawBoard();
}

void TBoardEvents::BoardSaveMove(const QString& text, const QString& position, int moveNum, int color, bool prev,
                                 bool next, bool& fromDB, int& score) {
    fromDB = false;
    score = 1;
    actions_[actDBChangeScore].setEnabled(false);

    const THalfMove move{text, position, moveNum, color};
    if (prev || next)
        dmMoves_.SetUndone(move, prev);
    else
        dmMoves_.AddHalfMove(move);

    UpdateMoveActions(move, prev);
    const int opponent = color == WhiteColor ? BlackColor : WhiteColor;
    statusBar_.SetText(TStatusPanel::Turn, TurnText(prev ? color : opponent));
}

void TBoardEvents::BoardHistoryCut(int keptHalfMoves) {
    dmMoves_.TruncateUndoneMoves(keptHalfMoves);
    if (keptHalfMoves > 0)
        return;
    windows_.ShowDebutName({});
    // A loaded game is for two humans, and the menu says so.
    if (board_.Loading()) {
        actions_[actMoveHumanHuman].setChecked(true);
        actions_[actMoveHumanMove].setChecked(true);
    }
}

void TBoardEvents::BoardBoardChange(const QString&, bool hitMove) {
    if (actions_.Checked(actSettingSound) && !board_.Loading())
        PlayWave(hitMove ? "capture.wav" : "move.wav", TPlayMode::Background);
}

void TBoardEvents::BoardDrawBoard() {
    const auto [whiteMen, whiteKings, blackMen, blackKings] = board_.CountPieces();
    statusBar_.SetText(TStatusPanel::Pieces,
                       QString("%1+%2 : %3+%4").arg(whiteMen).arg(whiteKings).arg(blackMen).arg(blackKings));
}

void TBoardEvents::BoardGameOver() {
    UpdateModeActions();
    const QString text = WinnerText();
    if (text.isEmpty())
        return;
    // Only after this event does the board stop, and the loser's clock with it.
    QMetaObject::invokeMethod(
        this, [text] { kit::MsgBox(Application().Title(), text, QMessageBox::Ok, QMessageBox::Information); },
        Qt::QueuedConnection);
}

void TBoardEvents::UpdateMoveActions(const THalfMove& move, bool undone) {
    const bool endsJournal =
        move.MoveNum == dmMoves_.tblMoves.RecordCount() &&
        (move.Color == BlackColor || dmMoves_.Field(THalfMoveField::Text, BlackColor).AsString().isEmpty());
    actions_[actMovePrev].setEnabled(!(undone && move.MoveNum == 1 && move.Color == WhiteColor));
    actions_[actMoveNext].setEnabled(undone || !endsJournal);
}

// A new or loaded game ends set-up mode as well, so the board has the last word on it.
void TBoardEvents::UpdateModeActions() {
    const bool settingUp = board_.BoardMode() == TBoardMode::Setup;
    actions_[actBoardSetBoard].setChecked(settingUp);
    actions_.SetEnabled({actBoardStartBoard, actBoardEmptyBoard, actMoveWhiteMove, actMoveBlackMove}, settingUp);
    actions_[actSettingThink].setEnabled(board_.Thinking());
}

// The board's mode is still that of the turn which is ending.
QString TBoardEvents::TurnText(int colorToMove) const {
    const TBoardMode ending = board_.BoardMode();
    if (ending != TBoardMode::HumanToMove && ending != TBoardMode::ComputerToMove)
        return {};
    const bool humanHasMoved = ending == TBoardMode::HumanToMove;
    if (AgainstComputer(board_.GameMode())) {
        return QString("%1 : %2").arg(humanHasMoved ? "Ход компьютера" : "Ход игрока",
                                      colorToMove == WhiteColor ? "белые" : "черные");
    }
    if (board_.GameMode() == TGameMode::HumanHuman)
        return humanHasMoved ? "Ход игрока" : "";
    return humanHasMoved ? "" : "Ход компьютера";
}

QString TBoardEvents::WinnerText() const {
    if (!AgainstComputer(board_.GameMode()))
        return board_.SideToMove() == TSide::White ? "Черные выиграли" : "Белые выиграли";
    switch (board_.BoardMode()) {
    case TBoardMode::HumanToMove:
        return "Компьютер выиграл!";
    case TBoardMode::ComputerToMove:
        return "Вы выиграли!";
    default:
        return {};
    }
}
