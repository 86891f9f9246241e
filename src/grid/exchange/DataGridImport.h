// Reads rows from a stream into a grid's records: into the selected cells, or from the current cell on. This class
// chooses the records and the columns; a descendant reads the format. An importer serves for one load.
#pragma once

#include <concepts>

#include <QIODevice>

#include "grid/DataGridTypes.h"

class TDataSet;
class TField;

namespace grid {

class TCustomDataGrid;

// The fields that hold a column's value: its own, or the key fields of a lookup.
QList<TField*> StoringFields(const TColumn& column);
// Puts the record into edit if the column may be modified; false when it may not.
bool BeginWriting(const TColumn& column);

class TDataGridImport {
public:
    explicit TDataGridImport(TCustomDataGrid& grid) : grid_(grid) {}
    virtual ~TDataGridImport() = default;
    Q_DISABLE_COPY_MOVE(TDataGridImport)

    TCustomDataGrid& Grid() const { return grid_; }

    // `isImportAll` begins at the first cell of the first record. While a record is being inserted, every row makes a
    // new record. After a failure the records already read stay posted, and the one being read stays in edit.
    virtual void LoadFromStream(QIODevice& stream, bool isImportAll);
    virtual void LoadFromFile(const QString& fileName, bool isImportAll);

protected:
    virtual void ReadPrefix() {}
    // The load does not call it: each format ends with its last row.
    virtual void ReadSuffix() {}
    // Not called once the input has ended.
    virtual void ReadDataRow(const TColumnsList& columns);
    // The column is null for a cell beyond the last one.
    virtual void ReadDataCell(TColumn* /*column*/) {}

    QIODevice& Stream() const { return *stream_; }
    bool Eof() const { return eof_; }
    void SetEof() { eof_ = true; }

private:
    void AddRecords(TDataSet& dataSet, const TColumnsList& columns, bool append);

    TCustomDataGrid& grid_;
    QIODevice* stream_ = nullptr;
    bool eof_ = false;
};

template <std::derived_from<TDataGridImport> Importer>
void ImportGridFromStream(TCustomDataGrid& grid, QIODevice& stream, bool isImportAll) {
    Importer(grid).LoadFromStream(stream, isImportAll);
}

}  // namespace grid
