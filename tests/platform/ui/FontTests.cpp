#include <gtest/gtest.h>

#include <QPalette>

#include "platform/ui/Font.h"

TEST(Color, StoresBlueInTheHighByteAndFollowsThePalette) {
    EXPECT_EQ(TColor(16512).ToQColor(), QColor(128, 64, 0));
    EXPECT_EQ(TColor(QColor(128, 64, 0)).ToInteger(), 16512);
    EXPECT_EQ(TColor(clWindow.ToInteger()).ToQColor(), QPalette().color(QPalette::Base));
}

TEST(Font, KeepsItsHeightWhenItsSizeIsWrittenBack) {
    for (int height = -30; height < 0; ++height) {
        TFont font("Arial", height);
        font.SetSize(font.Size());
        EXPECT_EQ(font.Height(), height);
    }
    TFont font;
    font.SetSize(12);
    EXPECT_EQ(font.ToQFont().pixelSize(), 16);
}
