#include "grid/sums/SumCollection.h"

#include <cmath>
#include <utility>

#include <QScopedValueRollback>

#include "platform/data/DataSet.h"

namespace grid {
namespace {

// Ties go to the even number. The long double holds every 64-bit amount exactly.
qint64 Rounded(long double amount) {
    return std::llrint(amount);
}

// Totals beyond the range wrap round, so that taking a huge value out again restores them.
qint64 Exchanged(qint64 total, TContribution removed, TContribution added) {
    return qint64(quint64(total) - quint64(removed.value_or(0)) + quint64(added.value_or(0)));
}

}  // namespace

TDBSum::TDBSum(TDBSumCollection& collection, TGroupOperation operation, const QString& fieldName)
    : collection_(collection), operation_(operation), fieldName_(fieldName) {}

void TDBSum::Assign(const TDBSum& source) {
    collection_.Update([&] {
        SetGroupOperation(source.operation_);
        SetFieldName(source.fieldName_);
        sumValue_ = source.sumValue_;
        avgSum_ = source.avgSum_;
        avgCount_ = source.avgCount_;
        oldValue_ = source.oldValue_;
    });
}

void TDBSum::SetFieldName(const QString& name) {
    if (std::exchange(fieldName_, name) != name)
        collection_.Changed();
}

void TDBSum::SetGroupOperation(TGroupOperation operation) {
    if (std::exchange(operation_, operation) != operation)
        collection_.Changed();
}

void TDBSum::SetAverage(qint64 sum, int count) {
    avgSum_ = sum;
    avgCount_ = count;
    sumValue_ = count == 0 ? 0 : Rounded(static_cast<long double>(sum) / count);
}

TContribution TDBSum::ContributionOf(const TDataSet& dataSet) const {
    if (fieldName_.isEmpty())
        return operation_ == goCount ? TContribution(CurrencyScale) : std::nullopt;
    const TField& field = *dataSet.FieldByName(fieldName_);
    if (field.IsNull())
        return std::nullopt;
    // Rounded by itself, a value takes out of the total exactly what it put in.
    return operation_ == goCount ? CurrencyScale : Rounded(static_cast<long double>(field.AsFloat()) * CurrencyScale);
}

void TDBSum::Exchange(TContribution removed, TContribution added) {
    if (operation_ == goAvg)
        SetAverage(Exchanged(avgSum_, removed, added), avgCount_ - removed.has_value() + added.has_value());
    else
        sumValue_ = Exchanged(sumValue_, removed, added);
}

void TDBSumCollection::Assign(const TDBSumCollection& source) {
    if (&source == this)
        return;
    Update([&] {
        Clear();
        for (const auto& sum : source.items_)
            Add().Assign(*sum);
    });
}

TDBSum& TDBSumCollection::Add(TGroupOperation operation, const QString& fieldName) {
    TDBSum& sum = *items_.emplace_back(new TDBSum(*this, operation, fieldName));
    Changed();
    return sum;
}

void TDBSumCollection::Delete(int index) {
    Remove((*this)[index]);
}

void TDBSumCollection::Remove(const TDBSum& sum) {
    if (std::erase_if(items_, [target = &sum](const auto& item) { return item.get() == target; }) > 0)
        Changed();
}

void TDBSumCollection::Clear() {
    if (items_.empty())
        return;
    items_.clear();
    Changed();
}

void TDBSumCollection::Update(const std::function<void()>& changes) {
    {
        const QScopedValueRollback updating(updating_, true);
        changes();
    }
    if (changed_)
        Changed();
}

TDBSum* TDBSumCollection::Find(TGroupOperation operation, const QString& fieldName) const {
    for (const auto& sum : items_) {
        if (sum->operation_ == operation && sum->fieldName_.compare(fieldName, Qt::CaseInsensitive) == 0)
            return sum.get();
    }
    return nullptr;
}

void TDBSumCollection::Changed() {
    changed_ = updating_;
    if (!updating_)
        onChanged_();
}

}  // namespace grid
