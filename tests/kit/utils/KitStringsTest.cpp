#include <gtest/gtest.h>

#include "kit/utils/KitStrings.h"

namespace kit {
namespace {

TEST(KitStrings, WordsAreRunsBetweenDelimiters) {
    const QString text = " 10,,20 30";
    EXPECT_EQ(WordCount(text, u" ,"), 3);
    EXPECT_EQ(WordCount(u", ", u" ,"), 0);
    const struct {
        int n, position;
        const char* word;
    } cases[] = {{0, 0, ""}, {1, 2, "10"}, {2, 6, "20"}, {3, 9, "30"}, {4, 0, ""}};
    for (const auto& [n, position, word] : cases) {
        EXPECT_EQ(WordPosition(n, text, u" ,"), position);
        EXPECT_EQ(ExtractWord(n, text, u" ,"), word);
    }
}

TEST(KitStrings, ReplacesAndPads) {
    EXPECT_EQ(ReplaceStr("aAaa", "a", "aa"), "aaAaaaa");
    EXPECT_EQ(ReplaceStr("ab", "", "x"), "ab");
    EXPECT_EQ(AddChar('0', "7", 3), "007");
    EXPECT_EQ(PadLeft("long", 2), "long");
    EXPECT_EQ(MakeStr('x', -1), "");
    EXPECT_TRUE(IsEmptyStr(u" . ", u". "));
    EXPECT_FALSE(IsEmptyStr(u" 1.", u". "));
}

TEST(KitStrings, XorEncodingWorksOnTheBytesOfTheCodePage) {
    const struct {
        QString key, text, encoded;
    } cases[] = {{"", "abc", "616263"}, {"abc", "abc", "000000"}, {"\1\2", "Ход", "d4ece5"}};
    for (const auto& [key, text, encoded] : cases) {
        EXPECT_EQ(XorEncode(key, text), encoded);
        EXPECT_EQ(XorDecode(key, encoded), text);
    }
    EXPECT_EQ(XorDecode(u"", u"4Az1-16"), "J  ");
}

}  // namespace
}  // namespace kit
