#include "grid/sums/SumListProducer.h"

#include <algorithm>
#include <utility>

#include <QScopedValueRollback>

#include "platform/data/DataSource.h"

namespace grid {

TDBSumListProducer::TDBSumListProducer(QObject* owner) : QObject(owner), sums_([this] { RecalcAll(); }) {}

TDBSumListProducer::~TDBSumListProducer() = default;

void TDBSumListProducer::Assign(const TDBSumListProducer& source) {
    SetActive(source.active_);
    SetExternalRecalc(source.externalRecalc_);
    // The old data set need not have the new totals' fields.
    SetDataSet(&source == this ? DataSet() : nullptr);
    sums_.Assign(source.sums_);
    SetDataSet(source.dataSet_);
    OnRecalcAll = source.OnRecalcAll;
    SumListChanged = source.SumListChanged;
}

void TDBSumListProducer::Loaded() {
    loading_ = false;
    Reconnect();
}

void TDBSumListProducer::SetActive(bool active) {
    if (std::exchange(active_, active) != active)
        Reconnect();
}

void TDBSumListProducer::SetDataSet(TDataSet* dataSet) {
    if (std::exchange(dataSet_, dataSet) != dataSet)
        Reconnect();
}

void TDBSumListProducer::SetExternalRecalc(bool external) {
    if (std::exchange(externalRecalc_, external) != external)
        RecalcAll();
}

void TDBSumListProducer::SetVirtualRecords(bool virtualRecords) {
    if (std::exchange(virtualRecords_, virtualRecords) != virtualRecords && virtualRecords)
        RecalcAll();
}

void TDBSumListProducer::RecalcAll() {
    if (!hooks_ || !dataSet_ || !dataSet_->Active() || calculating_)
        return;
    {
        const QScopedValueRollback calculating(calculating_, true);
        ClearSumValues();
        FireRecalcAll();
        if (!externalRecalc_ && (NumbersRecords() || std::ranges::any_of(sums_.Items(), &TDBSum::TakesPart)))
            PassOverRecords();
        lastFilter_ = dataSet_->Filter();
        lastFiltered_ = dataSet_->Filtered();
    }
    FireSumListChanged();
}

void TDBSumListProducer::ClearSumValues() {
    for (const auto& sum : sums_.Items())
        sum->ClearValues();
    FireSumListChanged();
}

bool TDBSumListProducer::IsSequenced() const {
    if (!dataSet_)
        return false;
    if (!NumbersRecords())
        return dataSet_->IsSequenced();
    return numbers_.Count() > 0 || (dataSet_->Bof() && dataSet_->Eof());
}

int TDBSumListProducer::RecordCount() const {
    return NumbersRecords() ? numbers_.Count() : dataSet_ ? dataSet_->RecordCount() : 0;
}

int TDBSumListProducer::RecNo() const {
    if (NumbersRecords())
        return FindBookmarkIndex(dataSet_->Bookmark()) + 1;
    return dataSet_ ? dataSet_->RecNo() : 0;
}

void TDBSumListProducer::SetRecNo(int number) {
    if (NumbersRecords())
        dataSet_->GotoBookmark(numbers_.At(number - 1));
    else if (dataSet_)
        dataSet_->SetRecNo(number);
}

void TDBSumListProducer::Reconnect() {
    if (loading_)
        return;
    if (hooks_) {
        UnhookDataSetEvents();
        ClearSumValues();
    }
    if (active_ && dataSet_) {
        HookDataSetEvents();
        RecalcAll();
    }
}

void TDBSumListProducer::FireRecalcAll() {
    emit RecalcAllStarted();
    if (OnRecalcAll)
        OnRecalcAll();
}

void TDBSumListProducer::FireSumListChanged() {
    emit Changed();
    if (SumListChanged)
        SumListChanged();
}

void TDBSumListProducer::UnhookDataSetEvents() {
    hooks_.reset();
    numbers_.Clear();
}

void TDBSumListProducer::HookDataSetEvents() {
    if (hooks_ || !dataSet_)
        return;
    hooks_ = std::make_unique<QObject>();
    QObject* hooks = hooks_.get();
    connect(dataSet_, &TDataSet::Changed, hooks,
            [this](TDataEvent event, TBookmark postedRecord) { DataSetChanged(event, postedRecord); });
    connect(dataSet_, &TDataSet::BeforeInsert, hooks, [this] { RememberRecord({}); });
    for (const auto signal : {&TDataSet::BeforeEdit, &TDataSet::BeforeDelete}) {
        connect(dataSet_, signal, hooks, [this] {
            // A record that is deleted in the middle of an edit counts with the values from before the edit.
            if (!dataSet_->Editing())
                RememberRecord(dataSet_->Bookmark());
        });
    }
    connect(dataSet_, &TDataSet::AfterScroll, hooks, [this] { FollowFilter(); });
    if (const TDataSource* master = dataSet_->MasterSource(); master && master->DataSet())
        connect(master->DataSet(), &TDataSet::AfterScroll, hooks, [this] { RecalcAll(); });
}

bool TDBSumListProducer::NumbersRecords() const {
    return active_ && virtualRecords_ && dataSet_ && !dataSet_->IsSequenced();
}

void TDBSumListProducer::PassOverRecords() {
    const TControlsDisabled quiet(*dataSet_);
    dataSet_->First();
    // Going to the first record may have posted one, which the pass is about to count anyway.
    for (const auto& sum : sums_.Items())
        sum->ClearValues();
    numbers_.Clear();
    const bool numbering = NumbersRecords();
    for (; !dataSet_->Eof(); dataSet_->Next()) {
        for (const auto& sum : sums_.Items())
            sum->Exchange(std::nullopt, sum->ContributionOf(*dataSet_));
        if (numbering)
            numbers_.Append(dataSet_->Bookmark());
    }
    dataSet_->First();
}

void TDBSumListProducer::ForgetRecords() {
    numbers_.Clear();
    ClearSumValues();
}

void TDBSumListProducer::FollowFilter() {
    if (dataSet_->Filtered() != lastFiltered_ || (lastFiltered_ && dataSet_->Filter() != lastFilter_))
        RecalcAll();
}

void TDBSumListProducer::DataSetChanged(TDataEvent event, const TBookmark& postedRecord) {
    switch (event) {
    case TDataEvent::Opened:
        return RecalcAll();
    case TDataEvent::Closed:
        return ForgetRecords();
    case TDataEvent::Posted:
        // Its new values may have taken the record out of the filter.
        return ExchangeRecord(dataSet_->Bookmark() == postedRecord);
    case TDataEvent::Deleted:
        return ExchangeRecord(false);
    }
}

void TDBSumListProducer::RememberRecord(const TBookmark& record) {
    oldRecord_ = record;
    for (const auto& sum : sums_.Items())
        sum->SetOldValue(record ? sum->ContributionOf(*dataSet_) : std::nullopt);
}

void TDBSumListProducer::ExchangeRecord(bool withCurrent) {
    for (const auto& sum : sums_.Items())
        sum->Exchange(sum->OldValue(), withCurrent ? sum->ContributionOf(*dataSet_) : std::nullopt);
    numbers_.RemoveAt(FindBookmarkIndex(oldRecord_));
    if (withCurrent && NumbersRecords())
        numbers_.Insert(*dataSet_, dataSet_->Bookmark());
    FireSumListChanged();
}

}  // namespace grid
