#include <gmock/gmock.h>

#include "GridFixture.h"

namespace grid {
namespace {

using testing::ElementsAre;
using Columns = TGridFixture;

QStringList FieldNames(const TColumnsList& columns) {
    QStringList names;
    for (const TColumn* column : columns)
        names.append(column->FieldName());
    return names;
}

TEST(ColumnAlone, KeepsItsWidthWithinItsLimits) {
    TDataGridColumns columns;
    TColumn& column = columns.Add();
    EXPECT_EQ(column.Width(), 64);
    column.SetWidth(-1);
    column.SetWidth(64);
    EXPECT_EQ(column.AssignedProps(), TColumnProps());
    column.SetMaxWidth(50);
    EXPECT_EQ(column.Width(), 50);
    column.SetMinWidth(70);
    column.SetWidth(10);
    EXPECT_EQ(column.Width(), 70);
}

TEST(ColumnAlone, AssignFlagsEffectiveValuesButLeavesTheLookOnItsDefaults) {
    TDataGridColumns columns;
    TColumn& source = columns.Add("NAME");
    source.SetWidth(90);
    source.SetPickList({"a"});
    source.Title().SetCaption("Имя");
    source.Footers().Add().SetValue("Итого");
    source.EditButtons().Add().SetWidth(9);
    source.DropDownSpecRow().SetVisible(true);

    TColumn& copy = columns.Add();
    copy.SetColor(clRed);
    copy.Assign(source);

    using enum TColumnProp;
    EXPECT_EQ(copy.AssignedProps(), Width | AutoDropDown | AlwaysShowEditButton | EndEllipsis | ToolTips |
                                        DblClickNextVal | DropDownSizing | DropDownShowTitles | TitleCaption |
                                        TitleButton | TitleEndEllipsis | TitleToolTips | TitleOrientation);
    EXPECT_EQ(copy.FieldName(), "NAME");
    EXPECT_EQ(copy.Width(), 90);
    EXPECT_EQ(copy.PickList(), QStringList{"a"});
    EXPECT_EQ(copy.UsedFooter(0).Value(), "Итого");
    EXPECT_EQ(&copy.UsedFooter(1), &copy.Footer());
    EXPECT_EQ(copy.EditButtons()[0].Width(), 9);
    EXPECT_FALSE(copy.DropDownSpecRow().Visible());

    copy.RestoreDefaults();
    EXPECT_EQ(copy.AssignedProps(), TColumnProps());
    EXPECT_TRUE(copy.PickList().isEmpty());
}

TEST_F(Columns, DefaultColumnsFollowTheVisibleFieldsAndSurviveALayout) {
    const TColumn* year = &Column(1);
    Field("FEE").SetVisible(false);
    Field("YEAR").SetIndex(0);
    EXPECT_THAT(FieldNames(grid.Columns().Items()), ElementsAre("YEAR", "NAME", "WON", "SCORE_ID", "SCORE"));
    EXPECT_EQ(&Column(0), year);

    games.Close();
    ASSERT_EQ(grid.Columns().Count(), 1);
    EXPECT_EQ(Column(0).Field(), nullptr);
    EXPECT_EQ(grid.RowCount(), 2);
    games.Open();
    EXPECT_EQ(grid.Columns().Count(), 5);

    grid.Columns().Add("WON");
    EXPECT_THAT(FieldNames(grid.Columns().Items()), ElementsAre("WON"));
    grid.Columns().Clear();
    EXPECT_EQ(grid.Columns().Count(), 5);
}

TEST_F(Columns, DefaultColumnsWriteThroughToTheirFields) {
    TColumn& column = Column(0);
    const int digit = QFontMetrics(column.Font()->ToQFont()).horizontalAdvance(u'0');
    EXPECT_EQ(column.Width(), digit * 12 + 4);

    column.SetAlignment(taCenter);
    column.SetReadOnly(true);
    column.Title().SetCaption("Имя");
    column.SetWidth(digit * 20 + 4);
    column.SetIndex(2);

    const TField& field = Field("NAME");
    EXPECT_EQ(field.Alignment(), taCenter);
    EXPECT_TRUE(field.ReadOnly());
    EXPECT_EQ(field.DisplayLabel(), "Имя");
    EXPECT_EQ(field.DisplayWidth(), 20);
    EXPECT_EQ(field.Index(), 2);
    EXPECT_EQ(column.Index(), 2);
    EXPECT_EQ(column.AssignedProps(), TColumnProps());
    EXPECT_EQ(grid.ColWidth(3), digit * 20 + 4);
}

TEST_F(Columns, BindByNameToWhicheverDataSetIsShown) {
    UseColumns({"name", "MISSING", "ID"});
    EXPECT_THAT(FieldNames(grid.Columns().Items()), ElementsAre("NAME", "MISSING", "ID"));
    EXPECT_EQ(Column(1).CellDisplayText(), "");
    EXPECT_FALSE(Column(1).CanModifyCell(false));

    source.SetDataSet(&scores);
    EXPECT_EQ(Column(0).CellDisplayText(), "Книжный");
    EXPECT_EQ(Column(2).Field(), scores.FindField("ID"));

    {
        kit::TKitMemoryData passing;
        passing.FieldDefs = {{"MISSING", ftInteger}};
        passing.Open();
        source.SetDataSet(&passing);
        EXPECT_NE(Column(1).Field(), nullptr);
    }
    EXPECT_EQ(Column(1).Field(), nullptr);
    EXPECT_FALSE(grid.grab().isNull());
}

TEST_F(Columns, UnsetPropertiesFollowTheGrid) {
    UseColumns({"NAME", "YEAR"});
    Column(1).Font()->SetStyle(fsItalic);
    Column(1).Footer().SetFont(*grid.FooterFont());
    Column(1).SetEndEllipsis(false);
    Column(0).SetWordWrap(true);

    grid.Font()->SetHeight(-20);
    grid.FooterFont()->SetHeight(-21);
    grid.TitleFont()->SetHeight(-22);
    grid.SetColor(clSilver);
    grid.ColumnDefValues().SetEndEllipsis(true);
    grid.SetUseMultiTitle(true);

    EXPECT_EQ(Column(0).Font()->Height(), -20);
    EXPECT_EQ(Column(0).Footer().Font()->Height(), -21);
    EXPECT_EQ(Column(0).Title().Font()->Height(), -22);
    EXPECT_EQ(Column(0).Color(), clSilver);
    EXPECT_TRUE(Column(0).EndEllipsis());
    EXPECT_EQ(Column(0).Title().Alignment(), taCenter);
    EXPECT_EQ(Column(0).AssignedProps(), TColumnProps());
    EXPECT_NE(Column(1).Font()->Height(), -20);
    EXPECT_NE(Column(1).Footer().Font()->Height(), -21);
    EXPECT_FALSE(Column(1).EndEllipsis());
}

class SortMarkers : public TGridFixture {
protected:
    QStringList Marked() const { return FieldNames(grid.SortMarkedColumns()); }
    TColumnTitle& Title(int index) const { return Column(index).Title(); }
};

TEST_F(SortMarkers, SingleMarkingCyclesAndMovesBetweenColumns) {
    for (const TColumnSortMarker expected : {smDown, smUp, smDown}) {
        Title(0).SetNextSortMarkerValue(false);
        EXPECT_EQ(Title(0).SortMarker(), expected);
    }
    Title(1).SetSortMarker(smUp);
    EXPECT_THAT(Marked(), ElementsAre("YEAR"));
    EXPECT_EQ(Title(0).SortMarker(), smNone);
    EXPECT_EQ(Title(1).SortMarkerWidth(), 16);
    Title(1).SetNextSortMarkerValue(true);
    EXPECT_THAT(Marked(), ElementsAre());
}

TEST_F(SortMarkers, MultipleMarkingKeepsTheIndexesWithoutGaps) {
    UseColumns({"NAME", "YEAR", "FEE", "WON"});
    Enable(dghMultiSortMarking);
    for (const int index : {2, 0, 1, 3})
        Title(index).SetSortMarker(smDown);
    // The number stands within the marker's room.
    EXPECT_EQ(Title(0).SortMarkerWidth(), 16);

    Title(0).SetSortIndex(7);
    Title(1).SetSortIndex(1);
    EXPECT_THAT(Marked(), ElementsAre("YEAR", "NAME", "FEE", "WON"));
    Title(1).SetSortMarker(smNone);
    grid.Columns().Delete(0);
    EXPECT_THAT(Marked(), ElementsAre("FEE", "WON"));
    EXPECT_EQ(Title(2).SortIndex(), 2);

    grid.SetExtraOptions({});
    EXPECT_THAT(Marked(), ElementsAre("FEE"));
}

TEST_F(SortMarkers, ThoseGivenWhileLoadingAreReportedOnce) {
    TDataGrid loading;
    loading.SetExtraOptions(dghAutoSortMarking | dghMultiSortMarking);
    int reports = 0;
    QObject::connect(&loading, &TDataGrid::OnSortMarkingChanged, [&] { ++reports; });
    for (const auto& [name, index] : {std::pair{"A", 2}, {"B", 1}}) {
        TColumnTitle& title = loading.Columns().Add(name).Title();
        title.SetSortMarker(smUp);
        title.SetSortIndex(index);
    }
    loading.show();
    loading.Loaded();
    EXPECT_THAT(FieldNames(loading.SortMarkedColumns()), ElementsAre("B", "A"));
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace grid
