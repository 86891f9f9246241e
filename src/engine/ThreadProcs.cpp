#include "engine/ThreadProcs.h"

#include <optional>

#include "engine/MoveGen.h"
#include "engine/RootSearch.h"

namespace {

std::optional<TPonderRecord> FindPrepared(const TSharedVariables& shared, const TPosition& position) {
    if (shared.HashSize != 0) {
        for (const TPonderRecord& record : shared.PonderTable.Load()) {
            if (record.Position == position && !record.Answer.IsEmpty()) {
                return record;
            }
        }
    }
    return std::nullopt;
}

bool IsWinFor(TSide side, int value) {
    return side == TSide::White ? value >= WinValue : value <= -WinValue;
}

// True when it has published a move.
bool Deepen(TSharedVariables& shared, TRootSearch& search, int firstDepth) {
    bool published = false;
    bool winFound = false;
    for (int depth = firstDepth; depth <= MaxSearchDepth; ++depth) {
        const TIteration iteration = search.SearchRoot(depth);
        const bool wins = IsWinFor(shared.SearchSide, iteration.Value);
        // Two wins in a row confirm it; the move to play is the one that found it first.
        if (shared.StopFlag || (winFound && wins)) {
            break;
        }
        shared.Think.Store({depth + 1, iteration.Value, iteration.BestMove, false});
        shared.IterationDone = true;
        published = true;
        winFound = wins;
    }
    return published;
}

void ChooseMove(TSharedVariables& shared) {
    const TPosition position{shared.SearchBoard, shared.SearchSide};
    TRootSearch search(position, {shared.StopFlag, shared.NodeCount});
    const TMoveList& moves = search.LegalMoves();
    const auto playUnsearched = [&] {
        shared.Think.Update([&](TThinkState& state) {
            state.BestMove = moves.empty() ? TMoveRecord() : moves.front();
            state.OnlyMove = moves.size() == 1;
        });
    };

    if (moves.size() <= 1) {
        playUnsearched();
    } else if (const auto prepared = FindPrepared(shared, position)) {
        shared.Think.Store({prepared->Depth, prepared->Score, prepared->Answer, false});
        Deepen(shared, search, prepared->Depth);
    } else if (!Deepen(shared, search, 1)) {
        playUnsearched();  // Or the previous think's move would be left standing.
    }
}

TPonderTable ListReplies(const TPosition& position) {
    TPonderTable table;
    for (const TMoveRecord& reply : GenLegalMoves(position.Cells, position.Side)) {
        TPosition next = position;
        MakeMove(next.Cells, next.Side, reply);
        table.push_back({.Position = next, .Reply = reply, .Answer = {}});
    }
    return table;
}

}  // namespace

void ThinkThreadProc(TSharedVariables& shared) {
    shared.NodeCount = 0;
    shared.Think.Update([](TThinkState& state) {
        state.SearchDepth = 1;
        state.OnlyMove = false;
    });
    ChooseMove(shared);
    shared.StopFlag = true;
}

void PonderThreadProc(TSharedVariables& shared) {
    const TPonderTable replies = ListReplies({shared.PonderBoard, shared.PonderSide});
    shared.PonderTable.Store(replies);

    std::atomic<std::uint64_t> uncounted = 0;  // The statistics go on showing the last think.
    for (int ponderDepth = 1; ponderDepth <= MaxSearchDepth; ++ponderDepth) {
        for (std::size_t i = 0; i < replies.size(); ++i) {
            TRootSearch search(replies[i].Position, {shared.StopFlag, uncounted});
            const TIteration iteration = search.SearchRoot(ponderDepth);
            if (shared.StopFlag) {
                shared.Pondering = false;
                return;
            }
            shared.PonderTable.Update([&](TPonderTable& table) {
                table[i].Answer = iteration.BestMove;
                table[i].Depth = ponderDepth;
                table[i].Score = iteration.Value;
            });
        }
    }
}
