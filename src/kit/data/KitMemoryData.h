// A data set whose records live only in memory, in the order in which they were put there. Closing it frees them.
//     table.AddFields({{"ID", ftInteger}, {.Name = "NAME", .Type = ftString, .Size = 20, .Label = "Имя"}});
//     table.Open();
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <QIODevice>

#include "platform/data/DataSet.h"

namespace kit {

class TKitMemoryData : public TDataSet {
    Q_OBJECT

public:
    explicit TKitMemoryData(QObject* parent = nullptr) : TDataSet(parent) {}

    // What the default fields are made from when no fields were added.
    std::vector<TFieldDef> FieldDefs;

    int Capacity() const { return int(records_.capacity()); }
    void SetCapacity(int capacity);

    // Frees all records; the table stays open.
    void EmptyTable();

    // While Filtered is set, only the records for which the handler returns true can be reached.
    void SetOnFilterRecord(std::function<bool()> handler);

    // A stream over a blob field of the current record. Write-only truncates; what is written reaches the field at
    // once, and the field's links hear of it when the stream is closed or destroyed.
    std::unique_ptr<QIODevice> CreateBlobStream(TField& field, QIODevice::OpenMode mode);

    // Looks at the current record first, then from the first record on.
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = {}) override;
    bool IsSequenced() const override { return !Filtered(); }
    bool BookmarkValid(const TBookmark& bookmark) override;
    int CompareBookmarks(const TBookmark& first, const TBookmark& second) override;

private:
    friend class TMemBlobStream;

    void OpenStorage() override;
    void CloseStorage() override;
    int StoredCount() override { return int(records_.size()); }
    std::optional<TRecord> RecordAt(int position) override;
    std::optional<TRecord> RecordWithId(qint64 id) override;
    int PositionOf(qint64 id) override;
    qint64 InsertRecord(const TRecord& record, std::optional<int> position) override;
    qint64 UpdateStoredRecord(const TRecord& before, const TRecord& after) override;
    void DeleteRecord(qint64 id) override;
    bool AcceptsRecord() override;
    QVariant StoredForm(const TField& field, QVariant value) const override;
    void FreeRecords();

    static constexpr qint64 NoId = std::numeric_limits<qint32>::min();

    std::vector<TRecord> records_;
    // The position asked for last, where the next search for an identifier begins.
    int recent_ = 0;
    qint64 lastId_ = NoId;
    qint64 nextAutoInc_ = 1;
    std::function<bool()> onFilterRecord_;
};

}  // namespace kit
