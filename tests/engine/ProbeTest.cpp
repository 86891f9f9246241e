#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "probe/Probe.h"
#include "probe/ProbeCases.h"

// These pin the order of the moves, the values, the root order and the node counts.
TEST(Probe, GivesTheRecordedAnswers) {
    for (const auto& [command, answer] : ReadProbeCases(TESTS_DIR "/engine/answers.tsv")) {
        EXPECT_EQ(AnswerCommand(command), answer) << command;
    }
}

TEST(Probe, RefusesWhatItDoesNotUnderstand) {
    const std::string start = " 333333333333000000001111111111111";
    const std::string commands[] = {
        "",
        "play" + start,
        "moves" + start + " 1",
        "moves 333333333333000050001111111111111",
        "perft" + start,
        "perft" + start + " -1",
        "perft" + start + " 2x",
        "search" + start + " 0",
        "search" + start + " 32",
    };
    for (const std::string& command : commands) {
        EXPECT_THAT(AnswerCommand(command), testing::StartsWith("error:")) << command;
    }
}
