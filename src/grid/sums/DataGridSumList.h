// The sum list of a data grid, and the text that a footer makes of its total.
#pragma once

#include "grid/sums/SumListProducer.h"

namespace grid {

class TColumnFooter;

// Starts inactive, and loading like its grid.
class TDataGridSumList : public TDBSumListProducer {
    Q_OBJECT

public:
    TDataGridSumList();
};

// An amount, which is a value times CurrencyScale, as the field would show it, with its precision and its currency
// form; empty unless the field holds numbers. An exported footer writes its total so.
QString AmountText(const TField& field, qint64 amount);
// The same as a footer of the grid shows it, where a float or a money field without a display format is written as a
// plain number.
QString FooterAmountText(const TField& field, qint64 amount);
QString CountText(qint64 amount);

// What a footer shows for a data set, which may be null or closed.
QString FooterText(const TColumnFooter& footer, const TDataSet* dataSet);

}  // namespace grid
