// A grid as an RTF table with its widths, fonts and colours. The document is plain ASCII: other characters are escaped.
#pragma once

#include <QStringList>

#include "grid/exchange/DataGridExport.h"

namespace grid {

class TDataGridExportAsRTF : public TDataGridExport {
public:
    using TDataGridExport::TDataGridExport;

    void SaveToStream(QIODevice& stream, bool isExportAll) override;

protected:
    void WriteSuffix() override { Write("}"); }
    void WriteTitleRow(const TColumnsList& columns) override;
    void WriteDataRow(const TColumnsList& columns) override;
    void WriteDataCell(TColumn& column, const TColCellParams& params) override;
    void WriteFooterRow(const TColumnsList& columns, int footerNo) override;
    void WriteFooterCell(int dataCol, int row, TColumn& column, const TFooterCellParams& cell) override;

private:
    static constexpr Qt::Edges AllBorders = Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge | Qt::RightEdge;

    struct TCellFrame {
        TColor shading;
        Qt::Edges borders = AllBorders;
    };

    void WriteTitleBands(const TColumnsList& columns);
    // One frame for each of ColumnsList.
    void BeginRow(const QList<TCellFrame>& frames);
    void WriteCell(const QString& text, TAlignment alignment, const TFont& font, TColor background);
    void EndRow();
    QByteArray Header() const;
    // Each adds to its table what is not there yet.
    QByteArray ColorIndex(TColor color);
    QByteArray FontIndex(const QString& name);

    QList<QRgb> colors_;
    QStringList fonts_;
};

}  // namespace grid
