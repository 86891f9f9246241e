// The rules of Russian draughts, written once for both colours and for both the move lists and the search.
//
// No list is built here. Each move is handed to a visitor as soon as it is found, and the visitor returns true to end
// the walk: so a search pays nothing for the moves after a cut-off, and no position has too many moves.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "engine/BitBoard.h"
#include "engine/MoveRecord.h"

struct TBitMove {
    int From;
    int To;
    bool StartsAsKing;
    bool EndsAsKing;
    std::span<const std::uint8_t> Captured;  // In the order jumped; valid during the visit only.
};

template <TSide Side>
class TRules {
public:
    explicit TRules(const TBitBoard& board)
        : men_(board.Pieces(Side) & ~board.Kings),
          kings_(board.Pieces(Side) & board.Kings),
          enemies_(board.Pieces(Opponent(Side))),
          empty_(board.Empty()) {}

    // The pieces that can capture.
    TCellSet Capturers() const {
        TCellSet capturers = 0;
        for (const int step : ManJumpSteps) {
            capturers |= men_ & Stepped(Exposed(step), -step);
        }
        for (TCellSet kings = kings_; kings != 0; kings = WithoutLowest(kings)) {
            const int king = LowestCell(kings);
            for (const int step : KingFirstJumpSteps) {
                capturers |= TCellSet{Has(Exposed(step), FirstObstacle(king, step, empty_))} << king;
            }
        }
        return capturers;
    }

    int CountQuietMoves() const {
        // The targets of either step span 31 cells, so both sets fit side by side in one word.
        const TCellSet first = Stepped(men_, ManSteps[0]) & empty_;
        const TCellSet second = Stepped(men_, ManSteps[1]) & empty_;
        int count = std::popcount(first | std::rotl(second, 32));
        for (TCellSet kings = kings_; kings != 0; kings = WithoutLowest(kings)) {
            const int king = LowestCell(kings);
            for (const int step : KingSlideSteps) {
                count += (FirstObstacle(king, step, empty_) - king) / step - 1;
            }
        }
        return count;
    }

    // Visits the plain moves of the pieces within `origins`.
    template <class TVisitor>
    void VisitQuietMoves(TCellSet origins, TVisitor visit) const {
        const TCellSet freeMen = men_ & (Stepped(empty_, -ManSteps[0]) | Stepped(empty_, -ManSteps[1]));
        for (TCellSet pieces = (freeMen | kings_) & origins; pieces != 0; pieces = WithoutLowest(pieces)) {
            const int from = LowestCell(pieces);
            if (Has(kings_, from) ? VisitKingSlides(from, visit) : VisitManSteps(from, visit)) {
                return;
            }
        }
    }

    // Visits the complete captures of `capturers`, which are all or some of Capturers().
    template <class TVisitor>
    void VisitCaptures(TCellSet capturers, TVisitor visit) const {
        for (; capturers != 0; capturers = WithoutLowest(capturers)) {
            const int from = LowestCell(capturers);
            if (TCaptureWalk<TVisitor>(from, Has(kings_, from), empty_, visit).Run(enemies_)) {
                return;
            }
        }
    }

private:
    static constexpr int Forward = Side == TSide::White ? -1 : 1;
    static constexpr TCellSet CrowningRow = Side == TSide::White ? CellRange(6, 9) : CellRange(37, 40);

    // The orders in which directions are tried; they fix the order of the moves.
    static constexpr std::array ManSteps = {4 * Forward, 5 * Forward};
    static constexpr std::array ManJumpSteps = {4 * Forward, -4 * Forward, 5 * Forward, -5 * Forward};
    static constexpr std::array KingSlideSteps = {-5, -4, 5, 4};
    static constexpr std::array KingFirstJumpSteps = {4, -4, 5, -5};
    static constexpr std::array KingNextJumpSteps = {-4, 4, -5, 5};

    // Follows every capture of one piece to its end. Its starting square counts as empty. A jumped piece leaves the
    // `prey` but its cell does not become empty: it stays in the way until the move is over.
    // Each function returns true when the visitor has ended the walk.
    template <class TVisitor>
    class TCaptureWalk {
    public:
        TCaptureWalk(int from, bool isKing, TCellSet empty, TVisitor& visit)
            : from_(from), startsAsKing_(isKing), empty_(empty | Bit(from)), visit_(visit) {}

        bool Run(TCellSet prey) {
            if (!startsAsKing_) {
                return ContinueManCapture(from_, prey, 0);
            }
            for (const int step : KingFirstJumpSteps) {
                const int victim = FirstObstacle(from_, step, empty_);
                if (CanJump(victim, step, prey) && JumpAsKing(victim, step, prey, 0)) {
                    return true;
                }
            }
            return false;
        }

    private:
        bool CanJump(int victim, int step, TCellSet prey) const { return Has(prey & Stepped(empty_, -step), victim); }

        bool ContinueManCapture(int at, TCellSet prey, std::size_t taken) {
            bool goesOn = false;
            for (const int step : ManJumpSteps) {
                if (CanJump(at + step, step, prey)) {
                    goesOn = true;
                    if (JumpAsMan(at + step, step, prey, taken)) {
                        return true;
                    }
                }
            }
            return !goesOn && Finish(at, false, taken);
        }

        bool JumpAsMan(int victim, int step, TCellSet prey, std::size_t taken) {
            if (Has(CrowningRow, victim + step)) {
                return JumpAsKing(victim, step, prey, taken);
            }
            captured_[taken] = static_cast<std::uint8_t>(victim);
            return ContinueManCapture(victim + step, prey ^ Bit(victim), taken + 1);
        }

        bool JumpAsKing(int victim, int step, TCellSet prey, std::size_t taken) {
            captured_[taken] = static_cast<std::uint8_t>(victim);
            return ContinueKingCapture(victim + step, step, prey ^ Bit(victim), taken + 1);
        }

        // The king may stop on any square behind its victim, but only when it can go on capturing from none of them.
        bool ContinueKingCapture(int firstLanding, int travel, TCellSet prey, std::size_t taken) {
            bool goesOn = false;
            for (int landing = firstLanding; Has(empty_, landing); landing += travel) {
                // Turning back needs no test of its own: the piece just jumped is in the way, and is no prey.
                for (const int step : KingNextJumpSteps) {
                    const int victim = FirstObstacle(landing, step, empty_);
                    if (CanJump(victim, step, prey)) {
                        goesOn = true;
                        if (JumpAsKing(victim, step, prey, taken)) {
                            return true;
                        }
                    }
                }
            }
            for (int landing = firstLanding; !goesOn && Has(empty_, landing); landing += travel) {
                if (Finish(landing, true, taken)) {
                    return true;
                }
            }
            return false;
        }

        bool Finish(int to, bool endsAsKing, std::size_t taken) {
            return visit_(TBitMove{from_, to, startsAsKing_, endsAsKing, {captured_.data(), taken}});
        }

        int from_;
        bool startsAsKing_;
        TCellSet empty_;
        TVisitor& visit_;
        std::array<std::uint8_t, MaxCaptured> captured_;
    };

    // The enemy pieces with an empty square behind them, as seen by a piece that travels by `step`.
    TCellSet Exposed(int step) const { return enemies_ & Stepped(empty_, -step); }

    template <class TVisitor>
    bool VisitManSteps(int from, TVisitor& visit) const {
        for (const int step : ManSteps) {
            const int to = from + step;
            if (Has(empty_, to) && visit(TBitMove{from, to, false, Has(CrowningRow, to), {}})) {
                return true;
            }
        }
        return false;
    }

    template <class TVisitor>
    bool VisitKingSlides(int from, TVisitor& visit) const {
        for (const int step : KingSlideSteps) {
            for (int to = from + step; Has(empty_, to); to += step) {
                if (visit(TBitMove{from, to, true, true, {}})) {
                    return true;
                }
            }
        }
        return false;
    }

    TCellSet men_;
    TCellSet kings_;
    TCellSet enemies_;
    TCellSet empty_;
};
