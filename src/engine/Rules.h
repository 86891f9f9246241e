// The rules of Russian draughts, written once for both colours and for both the move lists and the search.
//
// No list is built here. Each move is handed to a visitor as soon as it is found, and the visitor returns true to end
// the walk: so a search pays nothing for the moves after a cut-off, and no position has too many moves.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <span>

#include "engine/BitBoard.h"
#include "engine/MoveRecord.h"

struct TBitMove {
    int From;
    int To;
    bool StartsAsKing;
    bool EndsAsKing;
    std::span<const int> Captured;  // In the order jumped; valid during the visit only.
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
            capturers |= men_ & ManJumpOrigins(step, enemies_, empty_);
        }
        for (TCellSet kings = kings_; kings != 0; kings = WithoutLowest(kings)) {
            const int king = LowestCell(kings);
            for (const int step : KingFirstJumpSteps) {
                capturers |= TCellSet{KingCanJump(king, step, enemies_, empty_)} << king;
            }
        }
        return capturers;
    }

    int CountQuietMoves() const {
        // The targets of either step span 31 cells, so both sets fit side by side in one word.
        const TCellSet first = Stepped(men_, ManSteps[0]) & empty_;
        const TCellSet second = Stepped(men_, ManSteps[1]) & empty_;
        int count = CountCells(first | std::rotl(second, 32));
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
    void VisitQuietMoves(TCellSet origins, TVisitor&& visit) const {
        TCellSet firstStep = men_ & origins & Stepped(empty_, -ManSteps[0]);
        TCellSet secondStep = men_ & origins & Stepped(empty_, -ManSteps[1]);
        TCellSet kings = kings_ & origins;
        // One turn of the loop for each step of a man, so that no branch depends on which steps it has.
        while (const TCellSet waiting = firstStep | secondStep | kings) {
            const int from = LowestCell(waiting);
            const TCellSet piece = OnlyLowest(waiting);
            if ((kings & piece) != 0) {
                kings ^= piece;
                if (VisitKingSlides(from, visit)) {
                    return;
                }
            } else {
                const TCellSet takesSecond = piece & ~firstStep;
                firstStep &= ~piece;
                secondStep ^= takesSecond;
                const int to = from + ManSteps[0] + (takesSecond != 0) * (ManSteps[1] - ManSteps[0]);
                if (visit(TBitMove{from, to, false, Has(CrowningRow, to), {}})) {
                    return;
                }
            }
        }
    }

    // Visits the complete captures of `capturers`, which are all or some of Capturers().
    template <class TVisitor>
    void VisitCaptures(TCellSet capturers, TVisitor&& visit) const {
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

    // The cells of `prey` with an empty square behind them, as seen by a piece that travels by `step`.
    static TCellSet Exposed(TCellSet prey, int step, TCellSet empty) { return prey & Stepped(empty, -step); }

    // The cells from which a man can jump by `step`.
    static TCellSet ManJumpOrigins(int step, TCellSet prey, TCellSet empty) {
        return Stepped(Exposed(prey, step, empty), -step);
    }

    static bool KingCanJump(int at, int step, TCellSet prey, TCellSet empty) {
        return FirstObstacleIsAmong(Exposed(prey, step, empty), at, step, empty);
    }

    // Follows every capture of one piece to its end. Its starting square counts as empty. A jumped piece leaves the
    // `prey` but its cell does not become empty: it stays in the way until the move is over.
    // `taken` counts the pieces jumped so far. A result of true means that the visitor has ended the walk.
    template <class TVisitor>
    class TCaptureWalk {
    public:
        TCaptureWalk(int from, bool isKing, TCellSet empty, TVisitor& visit)
            : from_(from), startsAsKing_(isKing), empty_(empty | Bit(from)), visit_(visit) {}

        bool Run(TCellSet prey) {
            if (!startsAsKing_) {
                return JumpAsMan(from_, ManJumps(from_, prey), prey, 0);
            }
            for (const int step : KingFirstJumpSteps) {
                if (KingCanJump(from_, step, prey, empty_) && JumpAsKing(from_, step, prey, 0)) {
                    return true;
                }
            }
            return false;
        }

    private:
        // Bit i stands for a jump by ManJumpSteps[i]. Four separate tests would be four mispredicted branches.
        unsigned ManJumps(int at, TCellSet prey) const {
            TCellSet jumps = 0;
            for (std::size_t i = 0; i < ManJumpSteps.size(); ++i) {
                jumps |= (ManJumpOrigins(ManJumpSteps[i], prey, empty_) & Bit(at)) << i;
            }
            return static_cast<unsigned>(jumps >> at);
        }

        // Most captures take a single piece; this makes no call for them.
        [[gnu::always_inline]] bool JumpAsMan(int at, unsigned jumps, TCellSet prey, std::size_t taken) {
            for (; jumps != 0; jumps &= jumps - 1) {
                const int step = ManJumpSteps[std::countr_zero(jumps)];
                const int landing = at + 2 * step;
                const TCellSet rest = Take(at + step, prey, taken);
                bool ended = false;
                if (Has(CrowningRow, landing)) {
                    ended = ContinueKingCapture(landing, step, rest, taken + 1);
                } else if (const unsigned nextJumps = ManJumps(landing, rest)) {
                    ended = ContinueManCapture(landing, nextJumps, rest, taken + 1);
                } else {
                    ended = Finish(landing, false, taken + 1);
                }
                if (ended) {
                    return true;
                }
            }
            return false;
        }

        [[gnu::noinline]] bool ContinueManCapture(int at, unsigned jumps, TCellSet prey, std::size_t taken) {
            return JumpAsMan(at, jumps, prey, taken);
        }

        bool JumpAsKing(int at, int step, TCellSet prey, std::size_t taken) {
            const int victim = FirstObstacle(at, step, empty_);
            return ContinueKingCapture(victim + step, step, Take(victim, prey, taken), taken + 1);
        }

        // The king may stop on any square behind its victim, but only when it can go on capturing from none of them.
        bool ContinueKingCapture(int firstLanding, int travel, TCellSet prey, std::size_t taken) {
            bool goesOn = false;
            for (int landing = firstLanding; Has(empty_, landing); landing += travel) {
                // Turning back needs no test of its own: the piece just jumped is in the way, and is no prey.
                for (const int step : KingNextJumpSteps) {
                    if (KingCanJump(landing, step, prey, empty_)) {
                        goesOn = true;
                        if (JumpAsKing(landing, step, prey, taken)) {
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

        // Gives the prey that is left.
        TCellSet Take(int victim, TCellSet prey, std::size_t taken) {
            captured_[taken] = victim;
            return prey ^ Bit(victim);
        }

        [[gnu::always_inline]] bool Finish(int to, bool endsAsKing, std::size_t taken) {
            return visit_(TBitMove{from_, to, startsAsKing_, endsAsKing, {captured_.data(), taken}});
        }

        int from_;
        bool startsAsKing_;
        TCellSet empty_;
        TVisitor& visit_;
        std::array<int, MaxCaptured> captured_;
    };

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
