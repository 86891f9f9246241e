// Keeps the totals of a data set current: one pass when it opens or is filtered, and one record's arithmetic for each
// edit, insertion and deletion. It can also number the records of a data set that cannot do so itself.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

#include "grid/sums/RecordNumbers.h"
#include "grid/sums/SumCollection.h"
#include "platform/data/DataSet.h"

namespace grid {

class TDBSumListProducer : public QObject {
    Q_OBJECT

public:
    // Starts active, without a data set.
    explicit TDBSumListProducer(QObject* owner = nullptr);
    ~TDBSumListProducer() override;

    // Takes Active, ExternalRecalc, the totals, the data set and the two events.
    void Assign(const TDBSumListProducer& source);

    // Between these two calls properties are only stored: nothing is watched or computed.
    void BeginLoading() { loading_ = true; }
    void Loaded();

    bool Active() const { return active_; }
    void SetActive(bool active);
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    // When set, a recalculation only clears the totals, and a handler of OnRecalcAll fills them.
    bool ExternalRecalc() const { return externalRecalc_; }
    void SetExternalRecalc(bool external);
    bool VirtualRecords() const { return virtualRecords_; }
    void SetVirtualRecords(bool virtualRecords);
    TDBSumCollection& SumCollection() { return sums_; }
    const TDBSumCollection& SumCollection() const { return sums_; }

    // A pass over the data set leaves it on its first record.
    virtual void RecalcAll();
    virtual void ClearSumValues();
    bool Calculating() const { return calculating_; }

    // Whether the records can be numbered: by the data set itself, or else through the virtual records.
    bool IsSequenced() const;
    int RecordCount() const;
    // From 1; 0 for a record that has no number.
    int RecNo() const;
    void SetRecNo(int number);

    // The events, which Assign carries over to another producer. OnRecalcAll comes when the totals have been cleared
    // and the pass is about to begin.
    std::function<void()> OnRecalcAll;
    std::function<void()> SumListChanged;

signals:
    // The same two, for the owner, who hears of them whatever handlers are set.
    void RecalcAllStarted();
    void Changed();

protected:
    // From 0; -1 when the record is not listed.
    virtual int FindBookmarkIndex(const TBookmark& bookmark) const { return numbers_.FindBookmarkIndex(bookmark); }
    // Also forgets the records' bookmarks.
    virtual void UnhookDataSetEvents();
    virtual void HookDataSetEvents();

private:
    void Reconnect();
    void FireRecalcAll();
    void FireSumListChanged();
    bool NumbersRecords() const;
    void PassOverRecords();

    void ForgetRecords();
    void FollowFilter();
    void DataSetChanged(TDataEvent event, const TBookmark& postedRecord);
    // Notes what the current record contributes before it is changed; a new one has no bookmark and gives nothing.
    void RememberRecord(const TBookmark& record);
    // Takes the remembered record out of the totals, and may put the current one in.
    void ExchangeRecord(bool withCurrent);

    TDBSumCollection sums_;
    TRecordNumbers numbers_;
    TBookmark oldRecord_;
    QPointer<TDataSet> dataSet_;
    // Receives the data set's signals; dropping it cuts them all off.
    std::unique_ptr<QObject> hooks_;
    bool active_ = true;
    bool loading_ = false;
    bool externalRecalc_ = false;
    bool virtualRecords_ = false;
    bool calculating_ = false;
    QString lastFilter_;
    bool lastFiltered_ = false;
};

}  // namespace grid
