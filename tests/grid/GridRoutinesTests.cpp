#include <set>

#include <gtest/gtest.h>

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include "grid/GridRoutines.h"
#include "platform/ui/grid/CustomGrid.h"

namespace grid {
namespace {

TEST(GridRoutines, APointOnTheEdgeOfARectangleIsInIt) {
    const QRect rect(10, 20, 5, 3);
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{10, 20, true},  {14, 22, true},  {12, 21, true}, {9, 21, false},
                 {15, 21, false}, {12, 19, false}, {12, 23, false}};
    for (const auto& [x, y, inside] : cases)
        EXPECT_EQ(PointInRect(x, y, rect), inside) << x << ", " << y;
    EXPECT_FALSE(PointInRect(12, 21, QRect(QPoint(14, 22), QPoint(10, 20))));
}

// Notes the cells that it paints.
class TPaintedCells : public TCustomGrid {
public:
    std::set<std::pair<int, int>> Painted;

protected:
    void DrawCell(QPainter&, int col, int row, const QRect&, TGridDrawState) override { Painted.emplace(col, row); }
};

TEST(GridRoutines, AnInvalidatedRowIsPaintedAgainAndNothingElse) {
    TPaintedCells grid;
    grid.resize(400, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
    grid.Painted.clear();

    InvalidateGridRow(grid, 2);
    QApplication::processEvents();
    std::set<std::pair<int, int>> row;
    for (int col = 0; col < grid.ColCount(); ++col)
        row.emplace(col, 2);
    EXPECT_EQ(grid.Painted, row);
}

class TBigCheckBoxes : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_IndicatorWidth    ? 21
               : metric == PM_IndicatorHeight ? 19
                                              : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

TEST(GridRoutines, TheCheckBoxSizeIsTheStylesAndIsLoadedAgainOnRequest) {
    const QString styleName = QApplication::style()->name();
    const QSize usual = SystemCheckBoxSize();
    EXPECT_EQ(usual, QSize(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth),
                           QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight)));
    QApplication::setStyle(new TBigCheckBoxes(QStyleFactory::create(styleName)));
    EXPECT_EQ(SystemCheckBoxSize(), usual);
    LoadCheckBoxSize();
    EXPECT_EQ(SystemCheckBoxSize(), QSize(21, 19));

    QApplication::setStyle(styleName);
    LoadCheckBoxSize();
    EXPECT_EQ(SystemCheckBoxSize(), usual);
}

}  // namespace
}  // namespace grid
