// Writes a grid's records, all or the selected ones, to a stream. This class walks the rows and works out what each
// cell shows; a descendant gives the format. An exporter serves for one export.
#pragma once

#include <concepts>
#include <vector>

#include <QIODevice>

#include "grid/DataGridTypes.h"
#include "grid/columns/ColumnTypes.h"

namespace grid {

class TCustomDataGrid;
struct TFooterCellParams;

class TDataGridExport {
public:
    explicit TDataGridExport(TCustomDataGrid& grid) : grid_(grid) {}
    virtual ~TDataGridExport() = default;
    Q_DISABLE_COPY_MOVE(TDataGridExport)

    TCustomDataGrid& Grid() const { return grid_; }

    // Without `isExportAll` and without a selection nothing is written. A failure to write throws EStreamError.
    virtual void SaveToStream(QIODevice& stream, bool isExportAll);
    // After a failure the file is as it was.
    virtual void SaveToFile(const QString& fileName, bool isExportAll);

protected:
    virtual void WritePrefix() {}
    virtual void WriteSuffix() {}
    virtual void WriteTitleRow(const TColumnsList& /*columns*/) {}
    virtual void WriteDataRow(const TColumnsList& columns);
    virtual void WriteDataCell(TColumn& /*column*/, const TColCellParams& /*params*/) {}
    virtual void WriteFooterRow(const TColumnsList& columns, int footerNo);
    virtual void WriteFooterCell(int /*dataCol*/, int /*row*/, TColumn& /*column*/, const TFooterCellParams& /*cell*/) {
    }

    const TColumnsList& ColumnsList() const { return columns_; }
    // The footer of the column at that position in ColumnsList; sums and counts cover the exported rows only.
    TFooterCellParams FooterCell(int position, int footerNo) const;
    void Write(QByteArrayView bytes) const { WriteTo(*stream_, bytes); }
    static void WriteTo(QIODevice& stream, QByteArrayView bytes);

private:
    void AddToFooterValues();
    size_t FooterSlot(int position, int footerNo) const { return size_t(columns_.size()) * footerNo + position; }

    TCustomDataGrid& grid_;
    QIODevice* stream_ = nullptr;
    TColumnsList columns_;
    // In units of 1 / CurrencyScale.
    std::vector<qint64> footerValues_;
};

template <std::derived_from<TDataGridExport> Exporter>
void ExportGridToStream(TCustomDataGrid& grid, QIODevice& stream, bool isExportAll) {
    Exporter(grid).SaveToStream(stream, isExportAll);
}

}  // namespace grid
