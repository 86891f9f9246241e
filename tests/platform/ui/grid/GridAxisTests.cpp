#include <gmock/gmock.h>

#include "platform/ui/grid/GridAxis.h"

using testing::ElementsAre;

namespace {

// Sizes 10 (fixed), 20, hidden, 20, 50, 20, hidden.
TGridAxis Axis() {
    TGridAxis axis(7, 1, 20);
    for (const auto& [index, size] : {std::pair(0, 10), {2, -1}, {4, 50}, {6, -1}})
        axis.SetSize(index, size);
    return axis;
}

TEST(GridAxis, LaysOutTheFixedItemsAndThenThoseInView) {
    TGridAxis axis = Axis();
    EXPECT_THAT(axis.Spans(60),
                ElementsAre(TGridSpan{0, 0, 10}, TGridSpan{1, 11, 20}, TGridSpan{3, 32, 20}, TGridSpan{4, 53, 50}));
    EXPECT_EQ(axis.TotalExtent(), 125);
    axis.SetFirst(4);
    EXPECT_THAT(axis.Spans(62), ElementsAre(TGridSpan{0, 0, 10}, TGridSpan{4, 11, 50}));
}

TEST(GridAxis, FindsItemsAndBordersByPosition) {
    const struct {
        int position, item, border;
    } cases[] = {{-1, -1, -1}, {0, 0, -1}, {10, 0, 0},  {11, 1, 0},  {27, 1, -1},  {28, 1, 1},
                 {32, 3, 1},   {34, 3, 1}, {35, 3, -1}, {124, 5, 5}, {125, -1, 5}, {128, -1, -1}};
    for (const auto& [position, item, border] : cases) {
        EXPECT_EQ(Axis().IndexAt(position, 200), item) << position;
        EXPECT_EQ(Axis().BorderAt(position, 200), border) << position;
    }
}

TEST(GridAxis, ScrollsNoFurtherThanNeeded) {
    const struct {
        int extent, maxFirst, firstShowingWideItem;
    } cases[] = {{124, 1, 1}, {123, 2, 1}, {102, 4, 2}, {81, 5, 4}, {5, 5, 4}};
    for (const auto& [extent, maxFirst, firstShowing] : cases) {
        EXPECT_EQ(Axis().MaxFirst(extent), maxFirst) << extent;
        EXPECT_EQ(Axis().FirstShowing(4, extent), firstShowing) << extent;
    }
}

}  // namespace
