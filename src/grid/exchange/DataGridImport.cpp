#include "grid/exchange/DataGridImport.h"

#include <limits>

#include <QBuffer>

#include "grid/DataGrid.h"
#include "grid/columns/ColumnValues.h"
#include "grid/exchange/SelectedRange.h"
#include "platform/core/Files.h"
#include "platform/data/DataSet.h"

namespace grid {

QList<TField*> StoringFields(const TColumn& column) {
    TField* field = column.Field();
    if (!field)
        return {};
    return IsLookup(field) ? KeyFieldsOf(*field) : QList{field};
}

bool BeginWriting(const TColumn& column) {
    if (!column.CanModifyCell(false))
        return false;
    TDataSet& dataSet = *column.Field()->DataSet();
    dataSet.Edit();
    return dataSet.Editing();
}

void TDataGridImport::LoadFromFile(const QString& fileName, bool isImportAll) {
    QBuffer buffer;
    buffer.setData(ReadFile(fileName));
    buffer.open(QIODevice::ReadOnly);
    LoadFromStream(buffer, isImportAll);
}

void TDataGridImport::LoadFromStream(QIODevice& stream, bool isImportAll) {
    if (!stream.isReadable())
        throw EStreamError("Не удалось прочитать данные");
    stream_ = &stream;
    eof_ = false;
    TDataSet& dataSet = OpenDataSetOf(grid_);
    grid_.Loaded();
    if (isImportAll) {
        grid_.Selection().Clear();
        dataSet.First();
        grid_.SetSelectedIndex(0);
    }
    const bool inserting = dataSet.State() == dsInsert;
    // Rows that are left over after the last record go behind it.
    const bool append = !inserting || dataSet.Eof();
    // A row takes at least a byte, so a short paste need not list all the records of a large table.
    const qint64 mostRows = stream.isSequential() ? std::numeric_limits<qint64>::max() : stream.bytesAvailable();
    const TDataGridSelectionType kind = grid_.Selection().SelectionType();
    // A frozen column is never the current one, but belongs to the whole.
    const TColumnsList columns = ColumnsOf(grid_, isImportAll ? gstAll : kind);

    KeepingPlace(dataSet, [&] {
        ReadPrefix();
        if (!inserting && !eof_) {
            VisitRecords(dataSet, RecordsOf(grid_, kind, mostRows), [&] {
                ReadDataRow(columns);
                return !eof_;
            });
        }
        if (grid_.CanModifyData() && (inserting || (kind == gstNon && grid_.AllowedOperations().testFlag(alopAppend))))
            AddRecords(dataSet, columns, append);
    });
}

void TDataGridImport::AddRecords(TDataSet& dataSet, const TColumnsList& columns, bool append) {
    while (!eof_) {
        append ? dataSet.Append() : dataSet.Insert();
        ReadDataRow(columns);
        dataSet.Post();
        if (!append)
            dataSet.Next();
    }
}

void TDataGridImport::ReadDataRow(const TColumnsList& columns) {
    for (TColumn* column : columns)
        ReadDataCell(column);
}

}  // namespace grid
