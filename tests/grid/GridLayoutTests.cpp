#include <random>

#include <QScrollBar>
#include <QTemporaryDir>

#include "GridFixture.h"
#include "platform/sql/SqlConnection.h"
#include "platform/sql/SqlTable.h"
#include "platform/ui/grid/GridDataLink.h"
#include "platform/ui/grid/InplaceEdit.h"

namespace grid {
namespace {

class GridLayout : public TGridFixture {
protected:
    int LineHeight() const { return QFontMetrics(grid.Font()->ToQFont()).height(); }
    int UsedWidth() const { return grid.ColAxis().TotalExtent(); }
    void DragBorder(int col, int distance) {
        const QPoint border(grid.CellRect(col, 0).right() + 1, 5);
        user.Drag(border, border + QPoint(distance, 0));
    }
    void UseFittedColumns(const std::vector<int>& widths) {
        UseColumns(QStringList{"NAME", "YEAR", "FEE"}.mid(0, qsizetype(widths.size())));
        for (size_t index = 0; index < widths.size(); ++index)
            Column(int(index)).SetWidth(widths[index]);
        grid.SetAutoFitColWidths(true);
    }
    // A table T of the numbers from 1 to `count` in its one field ID, closed.
    TSqlTable NumberTable(int count) {
        connection.Open(folder.filePath("games.db"), TSqlAccess::Create);
        connection.ExecuteScript(QString("CREATE TABLE T (ID INTEGER PRIMARY KEY);"
                                         "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                                         "INSERT INTO T SELECT I FROM N")
                                     .arg(count));
        return TSqlTable(connection, "T");
    }

    const QTemporaryDir folder;
    TSqlConnection connection;
};

TEST_F(GridLayout, RowAndTitleHeightsFollowTheProperties) {
    EXPECT_EQ(grid.DefaultRowHeight(), LineHeight() + 4);
    EXPECT_EQ(grid.RowHeight(0), LineHeight() + 4);
    grid.SetFlat(true);
    EXPECT_EQ(grid.DefaultRowHeight(), LineHeight() + 2);
    EXPECT_EQ(grid.RowHeight(0), LineHeight() + 2);

    grid.SetFlat(false);
    grid.SetRowLines(1);
    grid.SetRowHeight(2);
    Enable(dghFitRowHeightToText);
    EXPECT_EQ(grid.DefaultRowHeight(), LineHeight() + 4);
    EXPECT_EQ(grid.RowHeight(), 4);
    EXPECT_FALSE(grid.Layout().CanWrapLines());
    grid.SetRowLines(2);
    EXPECT_TRUE(grid.Layout().CanWrapLines());

    grid.SetTitleLines(2);
    const int twoLines = grid.RowHeight(0);
    EXPECT_GT(twoLines, 2 * LineHeight());
    grid.SetTitleHeight(5);
    EXPECT_EQ(grid.RowHeight(0), twoLines + 5);
}

TEST_F(GridLayout, MultiLevelTitlesGrowWithTheirBandsAndWrappedLines) {
    UseColumns({"NAME", "YEAR"});
    Column(0).Title().SetCaption("A|x|1");
    Column(1).Title().SetCaption("x|2");
    grid.SetUseMultiTitle(true);
    const int level = LineHeight() + grid.VTitleMargin();
    // The row is lower than the levels add up to, by 1 pixel when raised and by 3 when not, and a leaf's caption is
    // 3 pixels lower than its leaf.
    EXPECT_EQ(grid.RowHeight(0), 3 * level - 1);
    EXPECT_EQ(grid.Layout().TitleRect(1).top(), level + 2);
    grid.SetExtraOptions(grid.ExtraOptions() & ~TDataGridExtraOptions(dghFixed3D));
    EXPECT_EQ(grid.RowHeight(0), 3 * level - 3);
    EXPECT_EQ(grid.Layout().TitleRect(1).top(), level);
    Enable(dghFixed3D);

    Column(0).Title().SetCaption("Долгое название");
    Column(0).SetWidth(20);
    Column(1).SetVisible(false);
    EXPECT_EQ(grid.RowHeight(0), level + LineHeight() - 1);
}

TEST_F(GridLayout, HiddenColumnsKeepTheirRawPlaceAndLoseTheCurrentCell) {
    UseColumns({"NAME", "YEAR", "FEE", "SCORE"});
    grid.SetSelectedIndex(1);
    Column(1).SetVisible(false);
    Column(2).SetReadOnly(true);
    EXPECT_EQ(grid.ColWidth(2), -1);
    EXPECT_EQ(grid.SelectedIndex(), 0);
    EXPECT_EQ((std::vector{grid.TabStop(1), grid.TabStop(2), grid.TabStop(3), grid.TabStop(4)}),
              (std::vector{true, false, false, true}));

    grid.SetSelectedIndex(2);
    grid.SetOptions(grid.Options() & ~(dgColLines | dgIndicator | dgTitles));
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(user.Current(), (TGridCoord{2, 0}));
    grid.SetFrozenCols(1);
    grid.SetFrozenCols(-1);
    EXPECT_EQ(grid.FixedCols(), 2);
}

TEST_F(GridLayout, FittedColumnsFillTheClientWidthWhateverChangesIt) {
    UseFittedColumns({100, 300});
    user.Open({400, 200});
    EXPECT_EQ(UsedWidth(), grid.ClientWidth());
    EXPECT_NEAR(Column(1).Width(), 3 * Column(0).Width(), 2);

    const int withBar = grid.ClientWidth();
    grid.VertScrollBar().SetVisible(false);
    EXPECT_GT(grid.ClientWidth(), withBar);
    EXPECT_EQ(UsedWidth(), grid.ClientWidth());
    grid.VertScrollBar().SetVisible(true);
    games.EmptyTable();
    EXPECT_GT(grid.ClientWidth(), withBar);
    EXPECT_EQ(UsedWidth(), grid.ClientWidth());
    grid.resize(250, 200);
    EXPECT_EQ(UsedWidth(), grid.ClientWidth());

    grid.SetMinAutoFitWidth(600);
    EXPECT_EQ(UsedWidth(), 600);
    EXPECT_FALSE(grid.HorzScrollBar().IsShown());
    grid.SetAutoFitColWidths(false);
    EXPECT_EQ((std::pair{Column(0).Width(), Column(1).Width()}), (std::pair{100, 300}));
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
}

TEST_F(GridLayout, FittingSurvivesHavingNothingToShare) {
    UseFittedColumns({0, 0});
    user.Open({400, 200});
    EXPECT_EQ(UsedWidth(), grid.ClientWidth());
    Column(0).SetAutoFitColWidth(false);
    Column(1).SetVisible(false);
    EXPECT_EQ(Column(0).Width(), 0);
    Column(0).SetVisible(false);
    EXPECT_FALSE(grid.grab().isNull());
}

TEST_F(GridLayout, AFittedColumnGrowsAtItsNeighboursCost) {
    UseFittedColumns({1000, 1000, 1000});
    user.Open({400, 200});
    const int width = Column(0).Width();
    const int last = Column(2).Width();
    DragBorder(1, 40);
    EXPECT_NEAR(Column(0).Width(), width + 40, 1);
    EXPECT_NEAR(Column(2).Width(), last, 1);
    Column(0).SetWidth(60);
    EXPECT_NEAR(Column(0).Width(), 60, 1);
    EXPECT_NEAR(Column(2).Width(), last, 1);
    EXPECT_EQ(UsedWidth(), grid.ClientWidth());
}

TEST_F(GridLayout, AColumnOutsideTheFittingGetsItsWidthBackToo) {
    UseFittedColumns({100, 100, 100});
    Column(0).SetAutoFitColWidth(false);
    user.Open({400, 200});
    DragBorder(1, 40);
    EXPECT_EQ(Column(0).Width(), 140);
    EXPECT_NEAR(Column(1).Width(), Column(2).Width(), 1);
    grid.SetAutoFitColWidths(false);
    EXPECT_EQ(Column(0).Width(), 100);
}

TEST_F(GridLayout, WhatTheUserDragsBecomesAProperty) {
    UseColumns({"NAME", "YEAR", "FEE"});
    grid.SetRowSizingAllowed(true);
    user.Open({500, 300});
    const int greatest = Column(0).Width() + 10;
    Column(0).SetMaxWidth(greatest);
    DragBorder(1, 40);
    EXPECT_EQ(Column(0).Width(), greatest);
    EXPECT_EQ(grid.ColWidth(1), greatest);

    const int height = grid.DefaultRowHeight();
    const QPoint border(5, grid.CellRect(0, 2).bottom() + 1);
    user.Drag(border, border + QPoint(0, 12));
    EXPECT_EQ(grid.RowHeight(), height + 12);
    EXPECT_EQ(grid.RowHeight(1), height + 12);

    std::pair<int, int> moved;
    QObject::connect(&grid, &TDataGrid::OnColumnMoved, [&](int from, int to) { moved = {from, to}; });
    user.Drag(user.Middle(1, 0), user.Middle(3, 0));
    EXPECT_EQ(moved, (std::pair{0, 2}));
    EXPECT_EQ(Column(2).FieldName(), "NAME");
    EXPECT_EQ(grid.ColWidth(3), greatest);
}

TEST_F(GridLayout, AsManyRecordsAreInViewAsTheBaseGridWouldShow) {
    UseColumns({"NAME"});
    FillUpTo(100);
    user.Open({300, 300});
    // Whether the base grid has every row in view when so many records have rows: the title, the records and, with
    // footers, a spacer that takes the free height below the records less the footers' height less 1 (nothing when
    // that is below 0), then the footers.
    const auto allInView = [&](int records) {
        const int footers = grid.FooterRowCount();
        const int count = 1 + records + (footers > 0 ? 1 + footers : 0);
        TGridAxis rows(count, 1, grid.DefaultRowHeight());
        rows.SetLineWidth(grid.RowAxis().LineWidth());
        rows.SetSize(0, grid.RowHeight(0));
        const int pitch = rows.Pitch(1);
        if (footers > 0) {
            const int free = grid.ClientHeight() - rows.Pitch(0) - records * pitch;
            rows.SetSize(1 + records, std::max(free - footers * pitch - 1, 0));
        }
        return rows.FullyVisibleCount(grid.ClientHeight()) == count - 1;
    };
    for (const bool rowLines : {true, false}) {
        for (const int footers : {0, 1, 2}) {
            grid.SetOptions(grid.Options().setFlag(dgRowLines, rowLines));
            grid.SetFooterRowCount(footers);
            const int pitch = grid.DefaultRowHeight() + grid.RowAxis().LineWidth();
            for (const int spare : {0, 1, 2, pitch - 2, pitch - 1, pitch, pitch + 1}) {
                const int height = grid.RowAxis().Pitch(0) + 6 * pitch + spare;
                grid.resize(300, height + grid.height() - grid.ClientHeight());
                ASSERT_EQ(grid.ClientHeight(), height);
                const int shown = grid.VisibleDataRowCount();
                const auto where = testing::Message() << rowLines << " " << footers << " " << spare;
                EXPECT_TRUE(allInView(shown)) << where;
                EXPECT_FALSE(allInView(shown + 1)) << where;
                EXPECT_EQ(grid.DataLink().BufferCount(), shown) << where;
                EXPECT_EQ(grid.RowAxis().FullyVisibleCount(height), grid.RowCount() - 1) << where;
            }
        }
    }
}

TEST_F(GridLayout, FootersKeepTheBottomEdgeForAnyHeightAndNumberOfRecords) {
    UseColumns({"NAME"});
    grid.SetFooterRowCount(2);
    user.Open({300, 300});
    for (const int records : {5, 100}) {
        FillUpTo(records);
        games.Last();
        for (int height = 100; height < 300; height += 7) {
            grid.resize(300, height);
            // Only the last footer's own line may fall outside.
            ASSERT_GE(grid.RowAxis().TotalExtent(), grid.ClientHeight()) << height;
            ASSERT_LE(grid.RowAxis().TotalExtent(), grid.ClientHeight() + 1) << height;
            ASSERT_EQ(grid.VisibleDataRowCount(), grid.DataLink().RecordCount());
            ASSERT_EQ(grid.Row(), grid.DataLink().ActiveRecord() + 1);
            if (records > grid.VisibleDataRowCount()) {
                ASSERT_LE(grid.RowHeight(grid.Layout().FirstFooterRow() - 1), grid.DefaultRowHeight());
            }
        }
    }
    games.Close();
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.RowAxis().TotalExtent(), grid.ClientHeight());
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(GridLayout, ALayoutKeepsWhatIsBeingTyped) {
    UseFittedColumns({100, 100});
    user.Open({400, 200});
    user.Type("Новое");
    grid.resize(300, 150);
    Column(1).SetColor(clSilver);
    EXPECT_EQ(grid.InplaceEditor()->Text(), "Новое");
    games.Post();
    EXPECT_EQ(Field("NAME").AsString(), "Новое");
}

TEST_F(GridLayout, TypedTextNeverReachesAnotherColumnsField) {
    const struct {
        const char* name;
        std::function<void()> change;
        bool kept;
    } cases[] = {
        {"another cell", [&] { grid.SetCol(2); }, true},
        {"moved", [&] { Column(0).SetIndex(1); }, true},
        {"frozen", [&] { grid.SetFrozenCols(1); }, true},
        {"hidden", [&] { Column(0).SetVisible(false); }, true},
        {"deleted", [&] { grid.Columns().Delete(0); }, false},
        {"bound anew", [&] { Column(0).SetFieldName("YEAR"); }, false},
    };
    user.Open({400, 200});
    for (const auto& [name, change, kept] : cases) {
        grid.SetFrozenCols(0);
        UseColumns({"NAME", "YEAR"});
        grid.SetSelectedIndex(0);
        grid.HideEditor();
        user.Type("77");
        change();
        games.UpdateRecord();
        EXPECT_EQ(Field("NAME").AsString(), kept ? "77" : "Иванов") << name;
        EXPECT_EQ(Field("YEAR").AsInteger(), 1990) << name;
        games.Cancel();
    }
}

TEST_F(GridLayout, TheEditorFollowsReadOnlyAndARecordThatReadsAlike) {
    FillUpTo(50);
    UseColumns({"FEE"});
    Column(0).OnGetCellParams = [&](TColumn&, bool, TColCellParams& params) {
        params.ReadOnly |= Field("YEAR").AsInteger() == 41;
    };
    grid.SetReadOnly(true);
    Enable(dgAlwaysShowEditor);
    user.Open({400, 200});
    grid.SetReadOnly(false);
    EXPECT_TRUE(grid.TabStop(1));
    EXPECT_FALSE(grid.InplaceEditor()->ReadOnly());

    games.MoveBy(39);
    games.Next();
    EXPECT_TRUE(grid.InplaceEditor()->ReadOnly());
}

TEST_F(GridLayout, BatchesAndDeferralsPutTheLayoutOffButNeverLoseIt) {
    const int before = grid.DefaultRowHeight();
    {
        const TUpdateBatch batch(grid);
        grid.SetRowHeight(40);
        EXPECT_EQ(grid.DefaultRowHeight(), before);
    }
    EXPECT_EQ(grid.DefaultRowHeight(), 40);

    grid.BeginLayout();
    grid.SetRowHeight(50);
    grid.DeferLayout();
    EXPECT_EQ(grid.DefaultRowHeight(), 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.DefaultRowHeight() == 50; }));
}

TEST_F(GridLayout, StaysInStepWithItsColumnsAndRecordsThroughRandomChanges) {
    std::mt19937 random(1);
    const auto below = [&](int limit) { return int(random() % unsigned(limit)); };
    const auto anyIndex = [&] { return below(grid.Columns().Count()); };
    const QStringList names{"NAME", "YEAR", "FEE", "WON", "SCORE", "MISSING"};
    const QStringList captions{"A|x|1", "A|x", "x|2", "A", "|", ""};
    const std::function<void()> changes[] = {
        [&] { grid.SetOptions(grid.Options() ^ TDBGridOption(1 << below(13))); },
        [&] { grid.SetExtraOptions(grid.ExtraOptions() ^ TDataGridExtraOption(1 << below(15))); },
        [&] { grid.SetAutoFitColWidths(below(2)); },
        [&] { grid.SetUseMultiTitle(below(2)); },
        [&] { grid.SetFrozenCols(below(4)); },
        [&] { grid.SetFooterRowCount(below(3)); },
        [&] { grid.SetRowLines(below(3)); },
        [&] { grid.setLayoutDirection(Qt::LayoutDirection(below(2))); },
        [&] { grid.resize(40 + below(400), 40 + below(250)); },
        [&] { grid.Columns().Add(names[below(6)]); },
        [&] { below(8) == 0 ? grid.Columns().Clear() : grid.Columns().Delete(anyIndex()); },
        [&] { Column(anyIndex()).SetIndex(anyIndex()); },
        [&] { Column(anyIndex()).SetVisible(below(3)); },
        [&] { Column(anyIndex()).SetWidth(below(150)); },
        [&] { Column(anyIndex()).Title().SetCaption(captions[below(6)]); },
        [&] { Column(anyIndex()).Title().SetNextSortMarkerValue(below(2)); },
        [&] { grid.Selection().Columns().SelectShift(Column(anyIndex())); },
        [&] { grid.Selection().Clear(); },
        [&] { grid.SetSelectedIndex(anyIndex()); },
        [&] { grid.ShowEditor(); },
        [&] { source.SetDataSet(below(5) == 0 ? nullptr : &games); },
        [&] { games.MoveBy(below(21) - 10); },
        [&] { games.Editing() ? games.Cancel() : games.Insert(); },
    };
    FillUpTo(30);
    user.Open({400, 200});
    for (int step = 0; step < 1500; ++step) {
        const int change = below(int(std::size(changes)));
        SCOPED_TRACE(testing::Message() << "step " << step << ", change " << change);
        changes[change]();

        ASSERT_EQ(grid.ColCount(), grid.IndicatorOffset() + grid.Columns().Count());
        for (const TColumn* column : grid.VisibleColumns())
            ASSERT_EQ(grid.ColWidth(column->Index() + grid.IndicatorOffset()), column->Width());
        ASSERT_EQ(grid.Row(), grid.TitleOffset() + grid.DataLink().ActiveRecord());
        ASSERT_EQ(grid.TopRow(), grid.TitleOffset());
        ASSERT_EQ(grid.DataLink().BufferCount(), grid.Layout().PageRows());
        if (grid.AutoFitColWidths() && !grid.VisibleColumns().isEmpty() && grid.ClientWidth() > 60) {
            // A last column of no width cannot give back what rounding has added to the others.
            const bool exact = grid.VisibleColumns().last()->Width() > 0;
            ASSERT_NEAR(UsedWidth(), grid.ClientWidth(), exact ? 0 : grid.Columns().Count() / 2);
        }
        if (step % 5 == 0)
            grid.viewport()->repaint();
    }
}

TEST_F(GridLayout, FontsFollowTheParentUntilOneIsChanged) {
    QWidget window;
    auto& child = *new TDataGrid(&window);
    child.Loaded();
    window.setFont(TFont("Arial", -20).ToQFont());
    EXPECT_EQ(child.FooterFont()->Height(), -20);

    child.TitleFont()->SetStyle(fsBold);
    window.setFont(TFont("Arial", -30).ToQFont());
    EXPECT_FALSE(child.ParentFont());
    EXPECT_EQ(child.Font()->Height(), -20);

    child.SetParentFont(true);
    EXPECT_EQ(*child.TitleFont(), *child.Font());
    EXPECT_EQ(child.Font()->Height(), -30);
    child.SetTitleImages(new TImageList({8, 8}, &child));
}

TEST_F(GridLayout, ScalingDoesNotAccumulateRoundingErrors) {
    UseColumns({"NAME", "YEAR", "FEE", "WON"});
    for (TColumn* column : grid.Columns().Items())
        column->SetWidth(33);
    grid.Font()->SetSize(10);
    Column(0).Font()->SetSize(12);
    grid.ChangeScale(3, 2);
    EXPECT_EQ(Column(0).Width() + Column(1).Width() + Column(2).Width() + Column(3).Width(), 198);
    EXPECT_EQ(Column(0).Font()->Size(), 18);
    EXPECT_EQ(Column(1).Font()->Size(), 15);
}

TEST_F(GridLayout, FollowsAnSqlTableWithAnExactScrollBar) {
    TSqlTable table = NumberTable(500);
    source.SetDataSet(&table);
    user.Open({300, 200});
    table.Open();
    table.SetRecNo(250);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 250);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 500);
    EXPECT_EQ(grid.verticalScrollBar()->pageStep(), grid.VisibleDataRowCount());
    const auto view = grid.DataLink().ViewRow(grid.Row() - 1);
    EXPECT_EQ(Column(0).CellDisplayText(), "250");
}

TEST_F(GridLayout, TheThumbIsToTheGrooveAsTheRecordsInViewAreToAll) {
    TSqlTable table = NumberTable(60);
    UseColumns({"NAME"});
    FillUpTo(100);
    user.Open({300, 300});
    const int pitch = grid.RowAxis().Pitch(1);
    grid.resize(300, grid.RowAxis().Pitch(0) + 21 * pitch + 5 + grid.height() - grid.ClientHeight());
    ASSERT_EQ(grid.DataLink().BufferCount(), 21);

    const auto filterToSix = [&] {
        games.SetOnFilterRecord([this] { return Field("YEAR").AsInteger() >= 7 && Field("YEAR").AsInteger() <= 12; });
        games.SetFiltered(true);
    };
    const struct {
        const char* name;
        std::function<void()> use;
        int shown, count;
    } cases[] = {
        {"all in memory", [] {}, 21, 100},
        {"six counted by the sum list",
         [&] { filterToSix(), grid.SumList().SetActive(true), grid.SumList().SetVirtualRecords(true); }, 6, 6},
        {"six of an SQL table",
         [&] { source.SetDataSet(&table), table.SetFilter("ID <= 6"), table.SetFiltered(true), table.Open(); }, 6, 6},
        {"all of an SQL table", [&] { table.SetFiltered(false); }, 21, 60},
        {"six not counted", [&] { grid.SumList().SetVirtualRecords(false), source.SetDataSet(&games); }, 6, 0},
    };
    for (const auto& [name, use, shown, count] : cases) {
        use();
        const QScrollBar& bar = *grid.verticalScrollBar();
        ASSERT_EQ(grid.VisibleDataRowCount(), shown) << name;
        if (count == 0)
            EXPECT_EQ(std::tuple(bar.minimum(), bar.maximum(), bar.pageStep()), std::tuple(0, 4, 0)) << name;
        else
            EXPECT_EQ(std::tuple(bar.minimum(), bar.maximum(), bar.pageStep()), std::tuple(1, count, shown)) << name;
        // The thumb is where the current record is: at the top for the first, at the bottom for the last.
        TDataSet& records = *source.DataSet();
        records.First();
        const TThumb first = user.Thumb();
        records.MoveBy(2);
        const TThumb middle = user.Thumb();
        records.Last();
        const TThumb last = user.Thumb();
        EXPECT_EQ(first.top, 0) << name;
        EXPECT_GT(middle.top, first.top) << name;
        EXPECT_LT(middle.bottom, last.bottom) << name;
        EXPECT_EQ(last.bottom, 1) << name;
        const double share = first.bottom - first.top;
        if (count == 0) {
            // Five places, from the first record to the last, and a thumb of its least size.
            EXPECT_LT(share, 0.2) << name;
        } else {
            EXPECT_NEAR(share, double(shown) / (count + shown - 1), 0.02) << name;
            EXPECT_NEAR(middle.top, 2.0 / (count + shown - 1), 0.02) << name;
        }
        records.First();
    }
}

}  // namespace
}  // namespace grid
