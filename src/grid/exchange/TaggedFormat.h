// VCLDBIF, the format that carries a grid's field values with their types, and its writer and reader.
//
//   "VCLDBIF", a version byte, the number of columns (32 bits; all numbers are little-endian)
//   for each column: 1 when it is visible, else 0; a name that ends with a zero byte
//   for each record and column: a tag and its value
//   the end tag
#pragma once

#include "grid/exchange/DataGridExport.h"
#include "grid/exchange/DataGridImport.h"

namespace grid {

// Writes no titles and no footers. A lookup column carries its key.
class TDataGridExportAsVCLDBIF : public TDataGridExport {
public:
    using TDataGridExport::TDataGridExport;

protected:
    void WritePrefix() override;
    void WriteSuffix() override;
    void WriteDataCell(TColumn& column, const TColCellParams& params) override;
};

// Values go to the columns by position.
class TDataGridImportAsVCLDBIF : public TDataGridImport {
public:
    using TDataGridImport::TDataGridImport;

protected:
    void ReadPrefix() override;
    void ReadDataRow(const TColumnsList& columns) override;
    void ReadDataCell(TColumn* column) override;

private:
    // Throws when the input does not have that many bytes left.
    QByteArrayView Take(qsizetype size);
    template <class Number>
    Number TakeNumber();
    void ReadValue();

    QByteArray input_;
    qsizetype position_ = 0;
    int columnCount_ = 0;
    // Read ahead; empty when the stream has no value for the cell, which is not the same as null.
    std::optional<QVariant> currentValue_;
};

}  // namespace grid
