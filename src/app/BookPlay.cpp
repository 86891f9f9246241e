#include "app/BookPlay.h"

#include <utility>

#include "database/store/DMBoardFrm.h"
#include "database/store/MoveChoice.h"

TBookPlay::TBookPlay(TdmBoard* dmBoard, TpvxBoard& board, TMainActions& actions, const TBoardSettings& settings,
                     TdmMoves& dmMoves, TChildWindows& windows)
    : dmBoard_(dmBoard), actions_(actions), dmMoves_(dmMoves), windows_(windows) {
    if (!dmBoard || !dmBoard->DatabaseOpen)
        return;
    board.OnSearchPosition = [this, &settings](int, const QString& startBoard, const QStringList& positionList,
                                               int& numPosition) {
        if (settings.UseDB())
            BoardSearchPosition(startBoard, positionList, numPosition);
    };
    connect(&board, &TpvxBoard::OnSaveMove, this, &TBookPlay::MarkBookMove);
    connect(&board, &TpvxBoard::OnHistoryCut, this, &TBookPlay::BoardHistoryCut);
}

// The next book move then gets a newer stamp than the one taken back, and equal moves keep taking turns.
void TBookPlay::AfterMovePrev() {
    if (dmBoard_ && dmBoard_->DatabaseOpen)
        dmBoard_->qryMaxCount.Requery();
}

void TBookPlay::BoardSearchPosition(const QString& startBoard, const QStringList& positionList, int& numPosition) {
    try {
        SearchPosition(*dmBoard_, startBoard, positionList, numPosition);
    } catch (const EDatabaseError& error) {
        // A file that is read-only refuses the stamp of every book move. The game goes on, and one message is enough.
        if (std::exchange(reportedFailure_, error.Message()) != error.Message())
            throw;
    }
}

void TBookPlay::MarkBookMove(const QString& move, const QString& position, int /*moveNum*/, int color, bool prev) {
    if (prev) {
        dmBoard_->ForgetMarkedMove();
    } else if (const std::optional<TBookMove> found = dmBoard_->MarkBookMove(position, move)) {
        dmMoves_.MarkAsBookMove(color, found->ScoreID);
        actions_[actDBChangeScore].setEnabled(true);
        windows_.ShowDebutName(found->DebutName);
        emit OnOpening(found->DebutID, found->DebutName);
    }
}

void TBookPlay::BoardHistoryCut(int keptHalfMoves) {
    if (keptHalfMoves > 0)
        return;
    dmBoard_->ForgetMarkedMove();
    actions_[actDBChangeScore].setEnabled(false);
    emit OnOpening(0, {});
}
