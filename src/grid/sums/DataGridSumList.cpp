#include "grid/sums/DataGridSumList.h"

#include <cmath>

#include "grid/columns/ColumnFooter.h"
#include "platform/data/NumberText.h"

namespace grid {

namespace {

double ValueOf(qint64 amount) {
    return double(amount) / CurrencyScale;
}

}  // namespace

TDataGridSumList::TDataGridSumList() {
    BeginLoading();
    SetActive(false);
}

QString AmountText(const TField& field, qint64 amount) {
    // The total of 64-bit numbers may not fit into an amount.
    if ((!field.IsInteger() && !field.IsFloat()) || field.DataType() == ftLargeint)
        return {};
    const double value = ValueOf(amount);
    if (!field.DisplayFormat().isEmpty())
        return FormatFloat(field.DisplayFormat(), value);
    if (field.IsInteger())
        return QString::number(std::llrint(value));
    return field.Currency() ? CurrencyToText(value) : FloatToText(value, field.Precision());
}

QString FooterAmountText(const TField& field, qint64 amount) {
    // On the grid's footer a total of money is a plain number: the sign and the two decimals belong to the cells.
    if ((field.DataType() == ftFloat || field.DataType() == ftCurrency) && field.DisplayFormat().isEmpty())
        return FloatToText(ValueOf(amount));
    return AmountText(field, amount);
}

QString CountText(qint64 amount) {
    return FloatToText(ValueOf(amount));
}

QString FooterText(const TColumnFooter& footer, const TDataSet* dataSet) {
    const qint64 amount = footer.Total() ? footer.Total()->SumValue() : 0;
    switch (footer.ValueType()) {
    case fvtSum:
    case fvtAvg: {
        const TField* field = dataSet ? dataSet->FindField(footer.TotalledFieldName()) : nullptr;
        return field ? FooterAmountText(*field, amount) : QString();
    }
    case fvtCount:
        return CountText(amount);
    case fvtFieldValue: {
        const TField* field = dataSet && dataSet->Active() ? dataSet->FindField(footer.FieldName()) : nullptr;
        return field ? field->DisplayText() : QString();
    }
    case fvtStaticText:
        return footer.Value();
    default:
        return {};
    }
}

}  // namespace grid
