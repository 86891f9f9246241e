// A grid as lines of text: cells separated by tabs, or quoted and separated by a character. CR LF stands between the
// lines, not after the last.
#pragma once

#include "grid/exchange/DataGridExport.h"
#include "grid/exchange/TextEncoding.h"

namespace grid {

// What a CSV exporter's Separator starts as.
inline QChar CsvSeparatorChar = u';';

class TDataGridExportAsText : public TDataGridExport {
public:
    explicit TDataGridExportAsText(TCustomDataGrid& grid, TTextEncoding encoding = TTextEncoding::Cp1251)
        : TDataGridExport(grid), encoding_(encoding) {}

    void SaveToStream(QIODevice& stream, bool isExportAll) override;

protected:
    void WriteTitleRow(const TColumnsList& columns) override;
    void WriteDataRow(const TColumnsList& columns) override;
    void WriteDataCell(TColumn& column, const TColCellParams& params) override;
    void WriteFooterRow(const TColumnsList& columns, int footerNo) override;
    void WriteFooterCell(int dataCol, int row, TColumn& column, const TFooterCellParams& cell) override;
    virtual void WriteLineBreak() { WriteText(u"\r\n"); }
    virtual void WriteCellSeparator() { WriteText(u"\t"); }
    virtual void WriteCellText(const QString& text) { WriteText(text); }

    void WriteText(QStringView text) const { Write(Encode(text, encoding_)); }

private:
    void BeginLine();
    void WriteCell(const QString& text);

    TTextEncoding encoding_;
    bool firstLine_ = true;
    bool firstCell_ = true;
};

class TDataGridExportAsCSV : public TDataGridExportAsText {
public:
    using TDataGridExportAsText::TDataGridExportAsText;

    QChar Separator = CsvSeparatorChar;

protected:
    void WriteCellSeparator() override { WriteText(QString(Separator)); }
    void WriteCellText(const QString& text) override;
};

}  // namespace grid
