#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "engine/GameText.h"
#include "engine/Positions.h"

namespace {

class GameText : public testing::Test {
protected:
    GameText() { std::filesystem::create_directory(folder_); }
    ~GameText() override { std::filesystem::remove_all(folder_); }

    void Write(std::initializer_list<const char*> lines, const char* lineEnd) const {
        std::ofstream file(file_, std::ios::binary);
        for (const char* line : lines) {
            file << line << lineEnd;
        }
    }

    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("morvandel-games-" + std::to_string(std::random_device()()));
    const std::filesystem::path file_ = folder_ / u"Партии.pvx";
    const TPositionString start_ = PositionToText(GetInitialBoard(), TSide::White);
};

TEST_F(GameText, ReadsOneGameOfSeveralWithEitherLineEnd) {
    for (const char* lineEnd : {"\r\n", "\n"}) {
        Write({"preface", "[Event: 7]", "[Result: 1 : 0]", " 1. c3-d4 f6-e5", " 2. d4:f6", "[Event: 8]",
               "[W: KC1  B: B8]", " 1.  ...  b8-a7"},
              lineEnd);
        const struct {
            int number;
            std::string position;
            TSide side;
            const char* moves;
        } games[] = {
            {1, start_, TSide::White, " 1. c3-d4 f6-e5  2. d4:f6 "},
            {2, PositionToText(BoardOf("W: KC1  B: B8"), TSide::Black), TSide::Black, " 1.  ...  b8-a7 "},
            {3, start_, TSide::White, ""},
            {0, start_, TSide::White, ""},
        };
        for (const auto& expected : games) {
            const TGameText game = ReadGameText(file_, expected.number).value();
            EXPECT_EQ(game.Position, expected.position);
            EXPECT_EQ(game.Side, expected.side);
            EXPECT_EQ(game.MoveText, expected.moves);
        }
    }
}

TEST_F(GameText, AHeaderValueIsNeverTakenForATag) {
    Write({"\xEF\xBB\xBF[Event: 1]", "[Tournament: Main Event]", "[Place: [Event: 2]]", "[White: [W: A1]]", " 1. c3-d4",
           "  [Event: 2]", " 1. a3-b4"},
          "\r\n");
    EXPECT_EQ(ReadGameText(file_, 1)->Position, start_);
    EXPECT_EQ(ReadGameText(file_, 1)->MoveText, " 1. c3-d4 ");
    EXPECT_EQ(ReadGameText(file_, 2)->MoveText, " 1. a3-b4 ");
}

TEST_F(GameText, AMissingFileIsNoErrorButAnUnreadableOneIs) {
    EXPECT_FALSE(ReadGameText(file_, 1));
    EXPECT_THROW(ReadGameText(folder_, 1), std::filesystem::filesystem_error);
}

}  // namespace
