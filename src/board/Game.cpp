#include "board/Game.h"

#include <cassert>
#include <iterator>
#include <utility>

#include "engine/MoveGen.h"

TGame::TGame(const TPosition& start) : position_{start.Cells, TSide::White}, start_(start) {
    if (start.Side == TSide::Black) {
        Record(TMoveRecord());
        Redo();
    }
}

TMoveList TGame::LegalMoves() const {
    return GenLegalMoves(position_.Cells, position_.Side);
}

const THistoryRecord* TGame::LastMade() const {
    return made_ > 0 && !history_[made_ - 1].Move.IsEmpty() ? &history_[made_ - 1] : nullptr;
}

const THistoryRecord* TGame::NextRecorded() const {
    return made_ < std::ssize(history_) ? &history_[made_] : nullptr;
}

bool TGame::Record(const TMoveRecord& move) {
    THistoryRecord record{position_, move, MoveToText(move)};
    // The text alone does not tell: two captures between the same squares can take different pieces.
    const THistoryRecord* old = NextRecorded();
    const bool replaces =
        old && (old->Text != record.Text || PositionAfter(position_, old->Move) != PositionAfter(position_, move));
    if (!old || replaces) {
        history_.resize(made_ + 1);
    }
    history_[made_] = std::move(record);
    return replaces;
}

void TGame::Redo() {
    assert(NextRecorded());
    position_ = PositionAfter(position_, history_[made_++].Move);
}

void TGame::Undo() {
    assert(LastMade());
    position_ = history_[--made_].Position;
}

TPosition PositionAfter(TPosition position, const TMoveRecord& move) {
    MakeMove(position.Cells, position.Side, move);
    return position;
}
