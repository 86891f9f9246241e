#include <gtest/gtest.h>

#include "grid/layout/ColumnFitter.h"
#include "grid/layout/GridLayout.h"
#include "platform/core/Exception.h"

namespace grid {
namespace {

using TInts = std::vector<int>;

TInts Each(const std::vector<TFitColumn>& columns, int TFitColumn::*member) {
    TInts values;
    for (const TFitColumn& column : columns)
        values.push_back(column.*member);
    return values;
}

TEST(ColumnFitter, SharesTheRoomOut) {
    const struct {
        const char* name;
        std::vector<TFitColumn> columns;
        int room;
        TInts widths;
    } cases[] = {
        {"by base width", {{0, 100}, {0, 300}}, 386, {97, 289}},
        {"the rest to the last", {{0, 1}, {0, 1}, {0, 1}}, 100, {33, 33, 34}},
        {"around one that does not fit", {{0, 10}, {0, 10}, {50, 10, false}}, 151, {51, 50, 50}},
        {"greatest width", {{0, 100}, {0, 100}, {0, 100, true, 0, 40}}, 301, {131, 130, 40}},
        {"least width", {{0, 10, true, 80}, {0, 90}}, 100, {80, 20}},
        {"one limit after another", {{0, 1, true, 0, 10}, {0, 1, true, 0, 40}, {0, 1}}, 100, {10, 40, 50}},
        {"all at their limits", {{0, 1, true, 0, 10}, {0, 1, true, 0, 20}}, 100, {10, 20}},
        {"no room", {{0, 10}, {200, 10, false}}, 100, {0, 200}},
        {"none fits", {{30, 10, false}}, 100, {30}},
        {"no base widths", {{5, 0}, {5, 0}}, 101, {50, 51}},
        {"no columns", {}, 100, {}},
    };
    for (auto [name, columns, room, widths] : cases) {
        FitColumns(columns, room);
        EXPECT_EQ(Each(columns, &TFitColumn::width), widths) << name;
    }
}

TEST(ColumnFitter, SizingTakesFromTheNextColumnOrFromAllToTheRight) {
    const struct {
        size_t index;
        int width;
        bool wholeRightPart;
        TInts bases;
    } cases[] = {
        {0, 140, false, {70, 30, 150}}, {0, 140, true, {70, 45, 135}},  {0, 300, false, {150, 0, 150}},
        {0, 900, true, {450, 1, 1}},    {2, 200, false, {50, 50, 100}},
    };
    for (const auto& [index, width, wholeRightPart, bases] : cases) {
        std::vector<TFitColumn> columns = {{100, 50}, {100, 50}, {300, 150}};
        ShiftShares(columns, index, width, wholeRightPart);
        EXPECT_EQ(Each(columns, &TFitColumn::baseWidth), bases);
    }
    std::vector<TFitColumn> vanished = {{0, 0}, {0, 0}};
    ShiftShares(vanished, 0, 30, true);
    EXPECT_EQ(Each(vanished, &TFitColumn::baseWidth), (TInts{30, 1}));
}

TEST(RowMetrics, HeightsAreRoundedToWholeLines) {
    const TLineMetrics line{.height = 13, .externalLeading = 1, .internalLeading = 2};
    EXPECT_EQ(DataRowHeight(line, {}, 4), 17);
    EXPECT_EQ(DataRowHeight(line, {2, 3}, 4), 31);
    for (const auto& [height, lines] : {std::pair{1, 1}, {15, 1}, {23, 1}, {24, 2}, {36, 2}, {37, 3}})
        EXPECT_EQ(NearestLineCount(line, height, 4), lines) << height;
    EXPECT_FALSE(HoldsSeveralLines(line, 20, 4));
    EXPECT_TRUE(HoldsSeveralLines(line, 21, 4));
}

TEST(FrozenColumns, TakeInTheHiddenOnesAmongAndAfterThem) {
    const struct {
        QList<bool> visible;
        int frozen, fixed;
    } cases[] = {
        {{true, true, true}, 0, 0},         {{true, true, true}, 2, 2}, {{false, true, true}, 0, 1},
        {{false, true, false, true}, 1, 3}, {{true, true}, 5, 1},       {{false, false}, 0, 1},
    };
    for (const auto& [visible, frozen, fixed] : cases)
        EXPECT_EQ(FixedColumnCount(visible, frozen), fixed);
}

void Build(THeadTreeNode& root, const QStringList& captions, const TInts& widths = {}) {
    for (qsizetype index = 0; index < captions.size(); ++index)
        root.AddChild(root, captions[index], 0, widths.empty() ? 10 : widths[index]).VLineWidth = 1;
    UniteBands(root);
}

QString Outline(const THeadTreeNode& node) {
    QStringList children;
    for (const THeadTreeNode* child : node.Children())
        children.append(child->Text + (child->Child() ? "(" + Outline(*child) + ")" : ""));
    return children.join(u' ');
}

TEST(HeadTree, NeighboursThatBeginAlikeShareABand) {
    const std::pair<QStringList, QString> cases[] = {
        {{"A|x", "A|y", "B"}, "A(x y) B"},          {{"A|B|x", "A|B|y"}, "A(B(x y))"},
        {{"A|x", "C", "A|y"}, "A(x) C A(y)"},       {{"A|x", "A"}, "A(x )"},
        {{"A|x", "A|B|y", "A|B|z"}, "A(x B(y z))"}, {{"A|x|1", "x|2"}, "A(x(1)) x(2)"},
        {{"A|x|1", "B|x|2"}, "A(x(1)) B(x(2))"},
    };
    for (const auto& [captions, outline] : cases) {
        THeadTreeNode root("Root");
        Build(root, captions);
        EXPECT_EQ(Outline(root), outline);
    }
}

TEST(HeadTree, BandsSpanTheirVisibleColumnsAndLeavesReachTheFoot) {
    THeadTreeNode root("Root");
    Build(root, {"A|x", "A|tall", "A|y", "B"}, {10, -1, 20, 30});
    const THeadTreeNode& band = *root.Child();
    EXPECT_EQ(band.Width, 31);
    EXPECT_EQ(band.Next()->Next(), &band);

    EXPECT_EQ(FitBandHeights(root, [](const THeadTreeNode& node) { return node.Text == "tall" ? 99 : 20; }), 40);
    EXPECT_EQ(band.Child()->Top(), 20);
    EXPECT_EQ(band.Child()->Height, 20);
    EXPECT_EQ(band.Next()->Height, 40);
}

TEST(HeadTree, RefusesNodesOfAnotherTreeOrLevel) {
    THeadTreeNode root("Root");
    THeadTreeNode stranger("Stranger");
    Build(root, {"A|x", "B"});
    THeadTreeNode& band = *root.Child();
    const auto failure = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const Exception& exception) {
            return exception.Message();
        }
        return QString();
    };
    EXPECT_EQ(failure([&] { root.Add(stranger, "", 0, 0); }), "Node not in Tree");
    EXPECT_EQ(failure([&] { root.Union(stranger, band, "", 0); }), "Node not in Tree");
    EXPECT_EQ(failure([&] { root.Union(*band.Child(), *band.Next(), "", 0); }), "ATo not in level");
    EXPECT_EQ(failure([&] { root.Union(*band.Next(), band, "", 0); }), "ATo not in level");
    root.Add(band, "C", 0, 0);
    EXPECT_EQ(Outline(root), "A(x) C B");
}

}  // namespace
}  // namespace grid
