// Seeded choices for the random tests. A developer makes the tests longer with MORVANDEL_RANDOM_SCALE, a factor, and
// has them choose otherwise with MORVANDEL_RANDOM_SEED.
#pragma once

#include <iterator>
#include <random>

#include <QtGlobal>

class TRandom {
public:
    explicit TRandom(int seed = 0) {
        std::seed_seq seeds{qEnvironmentVariableIntValue("MORVANDEL_RANDOM_SEED"), seed};
        engine_.seed(seeds);
    }

    int Below(qsizetype limit) { return int(engine_() % limit); }
    bool OneIn(int times) { return Below(times) == 0; }
    template <class TRange>
    auto OneOf(const TRange& choices) {
        return choices[Below(std::ssize(choices))];
    }

private:
    std::mt19937 engine_;
};

inline int Scaled(int rounds) {
    return rounds * qMax(1, qEnvironmentVariableIntValue("MORVANDEL_RANDOM_SCALE"));
}
