#include "grid/exchange/TextExport.h"

#include <utility>

#include "grid/DataGrid.h"

namespace grid {

void TDataGridExportAsText::SaveToStream(QIODevice& stream, bool isExportAll) {
    firstLine_ = true;
    TDataGridExport::SaveToStream(stream, isExportAll);
}

void TDataGridExportAsText::BeginLine() {
    if (!std::exchange(firstLine_, false))
        WriteLineBreak();
    firstCell_ = true;
}

void TDataGridExportAsText::WriteCell(const QString& text) {
    if (!std::exchange(firstCell_, false))
        WriteCellSeparator();
    WriteCellText(text);
}

void TDataGridExportAsText::WriteTitleRow(const TColumnsList& columns) {
    BeginLine();
    for (const TColumn* column : columns)
        WriteCell(column->Title().Caption());
}

void TDataGridExportAsText::WriteDataRow(const TColumnsList& columns) {
    BeginLine();
    TDataGridExport::WriteDataRow(columns);
}

void TDataGridExportAsText::WriteDataCell(TColumn&, const TColCellParams& params) {
    WriteCell(params.Text);
}

void TDataGridExportAsText::WriteFooterRow(const TColumnsList& columns, int footerNo) {
    BeginLine();
    TDataGridExport::WriteFooterRow(columns, footerNo);
}

void TDataGridExportAsText::WriteFooterCell(int, int, TColumn&, const TFooterCellParams& cell) {
    WriteCell(cell.Text);
}

void TDataGridExportAsCSV::WriteCellText(const QString& text) {
    WriteText(u'"' + QString(text).replace("\"", "\"\"") + u'"');
}

}  // namespace grid
