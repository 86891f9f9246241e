#include "board/ComputerPlayer.h"

#include <system_error>
#include <utility>

#include <QString>

#include "platform/core/Exception.h"

namespace {

void StartThread(const std::function<void()>& start) {
    try {
        start();
    } catch (const std::system_error& error) {
        throw Exception(QString("Не удалось запустить расчет хода: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

}  // namespace

TComputerPlayer::TComputerPlayer(std::function<void()> thinkEnded) : thinkEnded_(std::move(thinkEnded)) {}

void TComputerPlayer::ResetStatistics() {
    Cancel();
    engine_.ResetStatistics();
}

void TComputerPlayer::Think(const TPosition& position) {
    Cancel();
    timeControl_.StartMove();
    StartThread([&] {
        request_ = engine_.StartThink(position.Cells, position.Side, [this](const TThinkResult& result) {
            answer_.Store(result);
            thinkEnded_();
        });
    });
}

void TComputerPlayer::Ponder(const TPosition& position) {
    Cancel();
    pondering_ = true;
    StartThread([&] { engine_.StartPonder(position.Cells, position.Side); });
}

void TComputerPlayer::Tick() {
    if (Thinking() && timeControl_.Tick(engine_.TakeIterationDone())) {
        engine_.Stop();
    }
}

void TComputerPlayer::Hurry() {
    if (Thinking()) {
        engine_.Stop();
    }
}

void TComputerPlayer::Cancel() {
    request_.reset();
    pondering_ = false;
    engine_.Stop();
}

std::optional<TMoveRecord> TComputerPlayer::TakeAnswer() {
    const TThinkResult answer = answer_.Load();
    if (answer.Request != request_) {
        return std::nullopt;
    }
    Cancel();
    if (answer.OnlyMove) {
        timeControl_.BankWholeMove();
    }
    return answer.BestMove;
}
