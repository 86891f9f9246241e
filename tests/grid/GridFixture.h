// A data grid on a small table of games, for the tests of the grid's parts.
#pragma once

#include <gtest/gtest.h>

#include "grid/DataGrid.h"
#include "kit/data/KitMemoryData.h"
#include "platform/data/DataSource.h"
#include "support/GridUser.h"

namespace grid {

// Appends one record for each list of values, which go to the first fields, and returns to the first record.
void AppendRecords(TDataSet& dataSet, const QList<QVariantList>& records);

// What the RTF exporter writes when there is nothing to export: the header, its tables, no rows and the closing brace.
QByteArray EmptyRtfDocument();

class TGridFixture : public testing::Test {
protected:
    // `games` has five records of NAME, YEAR, FEE, WON (Boolean), SCORE_ID and the lookup SCORE into `scores` (ID,
    // NAME). The grid is loaded and shows the default columns.
    TGridFixture();

    // Replaces the grid's columns.
    void UseColumns(const QStringList& fieldNames);
    TColumn& Column(int index) const { return grid.Columns()[index]; }
    TField& Field(const QString& name) const { return *games.FieldByName(name); }
    // Games named by their numbers, until there are so many.
    void FillUpTo(int count);
    void Enable(TDBGridOptions options) { grid.SetOptions(grid.Options() | options); }
    void Enable(TDataGridExtraOptions options) { grid.SetExtraOptions(grid.ExtraOptions() | options); }

    kit::TKitMemoryData scores;
    kit::TKitMemoryData games;
    TDataSource source{&games};
    TDataGrid grid;
    TGridUser user{grid};
};

}  // namespace grid
