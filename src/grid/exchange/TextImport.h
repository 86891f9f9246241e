// Reads lines of tab-separated cells. Only CR LF ends a line: a lone line feed is a character of its cell, and a lone
// carriage return is an error.
#pragma once

#include "grid/exchange/DataGridImport.h"
#include "grid/exchange/TextEncoding.h"

namespace grid {

class TDataGridImportAsText : public TDataGridImport {
public:
    explicit TDataGridImportAsText(TCustomDataGrid& grid, TTextEncoding encoding = TTextEncoding::Cp1251)
        : TDataGridImport(grid), encoding_(encoding) {}

protected:
    void ReadPrefix() override;
    void ReadDataRow(const TColumnsList& columns) override;
    void ReadDataCell(TColumn* column) override;

private:
    enum class TCharState { Ordinary, Tab, LineEnd, End };

    // Reads one character ahead.
    void CheckState();

    TTextEncoding encoding_;
    QString input_;
    qsizetype position_ = 0;
    QChar currentChar_;
    TCharState charState_ = TCharState::End;
};

}  // namespace grid
