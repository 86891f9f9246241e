// The totals that a sum list keeps, and the arithmetic of one of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

class TDataSet;

namespace grid {

enum TGroupOperation { goSum, goAvg, goCount };

// Amounts are fixed-point numbers: the value times this.
inline constexpr qint64 CurrencyScale = 10000;

// What one record adds to one total; nothing for a null value.
using TContribution = std::optional<qint64>;

class TDBSumCollection;

class TDBSum {
public:
    // Takes the operation, the field name and the amounts.
    void Assign(const TDBSum& source);

    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    TGroupOperation GroupOperation() const { return operation_; }
    void SetGroupOperation(TGroupOperation operation);
    // A count without a field counts records; the other operations need a field.
    bool TakesPart() const { return operation_ == goCount || !fieldName_.isEmpty(); }

    // The sum, the rounded average or the count, times CurrencyScale.
    qint64 SumValue() const { return sumValue_; }
    qint64 AvgSum() const { return avgSum_; }
    int AvgCount() const { return avgCount_; }
    // For an external recalculation. An average stays right through later edits only when set by SetAverage.
    void SetSumValue(qint64 value) { sumValue_ = value; }
    void SetAverage(qint64 sum, int count);
    void ClearValues() { SetAverage(0, 0); }

    // Of the data set's current record. Throws when the field is missing.
    TContribution ContributionOf(const TDataSet& dataSet) const;
    // Takes one contribution out of the total and puts another in.
    void Exchange(TContribution removed, TContribution added);

    // The contribution that the record being edited or deleted had before.
    TContribution OldValue() const { return oldValue_; }
    void SetOldValue(TContribution value) { oldValue_ = value; }

private:
    friend class TDBSumCollection;
    TDBSum(TDBSumCollection& collection, TGroupOperation operation, const QString& fieldName);

    TDBSumCollection& collection_;
    TGroupOperation operation_;
    QString fieldName_;
    qint64 sumValue_ = 0;
    qint64 avgSum_ = 0;
    int avgCount_ = 0;
    TContribution oldValue_;
};

class TDBSumCollection {
public:
    // `onChanged` hears when a total is added, removed or redefined.
    explicit TDBSumCollection(std::function<void()> onChanged) : onChanged_(std::move(onChanged)) {}
    Q_DISABLE_COPY_MOVE(TDBSumCollection)

    void Assign(const TDBSumCollection& source);
    TDBSum& Add(TGroupOperation operation = goSum, const QString& fieldName = {});
    void Delete(int index);
    void Remove(const TDBSum& sum);
    void Clear();
    // Runs several changes and reports them as one.
    void Update(const std::function<void()>& changes);

    int Count() const { return int(items_.size()); }
    TDBSum& operator[](int index) const { return *items_.at(size_t(index)); }
    const std::vector<std::unique_ptr<TDBSum>>& Items() const { return items_; }
    // The first such total, the name compared without regard to case; null when there is none.
    TDBSum* Find(TGroupOperation operation, const QString& fieldName) const;

private:
    friend class TDBSum;
    void Changed();

    std::function<void()> onChanged_;
    std::vector<std::unique_ptr<TDBSum>> items_;
    bool updating_ = false;
    bool changed_ = false;
};

}  // namespace grid
