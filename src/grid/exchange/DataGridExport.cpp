#include "grid/exchange/DataGridExport.h"

#include <cmath>

#include <QBuffer>

#include "grid/DataGrid.h"
#include "grid/exchange/SelectedRange.h"
#include "platform/core/Files.h"
#include "platform/data/DataSet.h"

namespace grid {

namespace {

const TField* TotalledField(const TCustomDataGrid& grid, const TColumnFooter& footer) {
    return grid.DataSet()->FindField(footer.TotalledFieldName());
}

}  // namespace

void TDataGridExport::SaveToFile(const QString& fileName, bool isExportAll) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveToStream(buffer, isExportAll);
    ReplaceFile(fileName, buffer.data());
}

void TDataGridExport::SaveToStream(QIODevice& stream, bool isExportAll) {
    stream_ = &stream;
    const TDataGridSelectionType kind = SelectionKind(grid_, isExportAll);
    if (kind == gstNon)
        return;
    TDataSet& dataSet = OpenDataSetOf(grid_);
    // A new record has no bookmark to come back to until it is posted.
    dataSet.CheckBrowseMode();
    grid_.Loaded();
    columns_ = ColumnsOf(grid_, kind);
    footerValues_.assign(FooterSlot(0, grid_.FooterRowCount()), 0);

    KeepingPlace(dataSet, [&] {
        WritePrefix();
        if (grid_.Has(dgTitles))
            WriteTitleRow(columns_);
        VisitRecords(dataSet, RecordsOf(grid_, kind), [this] {
            AddToFooterValues();
            WriteDataRow(columns_);
            return true;
        });
        for (int footerNo = 0; footerNo < grid_.FooterRowCount(); ++footerNo)
            WriteFooterRow(columns_, footerNo);
    });
    WriteSuffix();
}

void TDataGridExport::WriteDataRow(const TColumnsList& columns) {
    TColCellParams params;
    for (TColumn* column : columns) {
        column->FillCellParams(params);
        grid_.GetCellParams(*column, params.Font, params.Background, params.State);
        column->GetCellParams(false, params);
        WriteDataCell(*column, params);
    }
}

void TDataGridExport::WriteFooterRow(const TColumnsList& columns, int footerNo) {
    for (int position = 0; position < columns.size(); ++position)
        WriteFooterCell(position, footerNo, *columns[position], FooterCell(position, footerNo));
}

void TDataGridExport::AddToFooterValues() {
    for (int footerNo = 0; footerNo < grid_.FooterRowCount(); ++footerNo) {
        for (int position = 0; position < columns_.size(); ++position) {
            const TColumnFooter& footer = columns_[position]->UsedFooter(footerNo);
            const TField* field = TotalledField(grid_, footer);
            qint64& total = footerValues_.at(FooterSlot(position, footerNo));
            if (field && footer.ValueType() == fvtCount)
                total += CurrencyScale;
            else if (field && footer.ValueType() == fvtSum && (field->IsInteger() || field->IsFloat()))
                total = std::llrint(total + static_cast<long double>(field->AsFloat()) * CurrencyScale);
        }
    }
}

TFooterCellParams TDataGridExport::FooterCell(int position, int footerNo) const {
    TColumn& column = *columns_[position];
    const TColumnFooter& footer = column.UsedFooter(footerNo);
    const qint64 total = footerValues_.at(FooterSlot(position, footerNo));
    TFooterCellParams cell{*footer.Font(), footer.Color(), footer.Alignment(), {}};
    if (footer.ValueType() == fvtCount)
        cell.Text = CountText(total);
    else if (footer.ValueType() != fvtSum)
        cell.Text = grid_.GetFooterValue(footerNo, column);
    else if (const TField* field = TotalledField(grid_, footer))
        cell.Text = AmountText(*field, total);
    grid_.GetFooterParams(column.Index(), footerNo, column, cell, {});
    return cell;
}

void TDataGridExport::WriteTo(QIODevice& stream, QByteArrayView bytes) {
    if (!bytes.isEmpty() && stream.write(bytes.data(), bytes.size()) != bytes.size())
        throw EStreamError(QString("Не удалось записать данные: %1").arg(stream.errorString()));
}

}  // namespace grid
