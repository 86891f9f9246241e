#include "database-builder/PlayedLine.h"

#include <QStringList>

#include "engine/MoveGen.h"
#include "engine/Notation.h"
#include "engine/PositionString.h"
#include "platform/core/Exception.h"

TPlayedLine::TPlayedLine(const TPosition& start) : position_{start.Cells, TSide::White} {
    if (start.Side == TSide::Black)
        Play(TMoveRecord());
}

void TPlayedLine::Play(const TMoveRecord& move) {
    const TSavedHalfMove saved{QString::fromStdString(MoveToText(move)), PositionText(), BookMark};
    if (position_.Side == TSide::White)
        rows_.push_back({.MoveNum = int(rows_.size()) + 1, .White = saved});
    else
        rows_.back().Black = saved;
    MakeMove(position_.Cells, position_.Side, move);
}

void TPlayedLine::Play(const QString& moves) {
    for (const QString& text : moves.split(' ', Qt::SkipEmptyParts)) {
        const std::optional<TMoveRecord> move = TextToMove(text.toStdString(), position_.Cells, position_.Side);
        if (!move)
            throw Exception(QString("%1 is not legal in: %2").arg(text, moves));
        Play(*move);
    }
}

void TPlayedLine::PlayAtRandom(int halfMoves, std::mt19937& random) {
    for (; halfMoves > 0; --halfMoves) {
        const TMoveList moves = GenLegalMoves(position_.Cells, position_.Side);
        if (moves.empty())
            return;
        Play(moves[random() % moves.size()]);
    }
}

QString TPlayedLine::PositionText() const {
    return QString::fromStdString(PositionToText(position_.Cells, position_.Side));
}
