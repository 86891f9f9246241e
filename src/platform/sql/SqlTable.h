// A table (with row identifiers) as an editable data set. Opening, Locate, Seek, Edit and Append read single rows;
// only moving from record to record and counting list the identifiers of the rows, and no rows are ever held.
// A text longer than its field is refused, not cut.
#pragma once

#include <memory>

#include "platform/sql/SqlDataSet.h"

class TSqlCondition;

class TSqlTable : public TSqlDataSet {
    Q_OBJECT

public:
    TSqlTable(TSqlConnection& connection, const QString& tableName, QObject* parent = nullptr);
    ~TSqlTable() override;

    // The order of the records: by the columns of an index, or by columns named with ";" or "," between them; setting
    // one clears the other. Texts go in Russian alphabetical order without regard to case, and equal records in the
    // order of their row identifiers. A change goes to the first record.
    QString IndexName() const { return indexName_; }
    void SetIndexName(const QString& name);
    QString IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& names);
    // Locate on the first of the order's columns.
    bool Seek(const QVariantList& keyValues);

    // Makes this a detail: it shows the rows whose `detailFields` equal the master's `masterFields`, and gives new
    // records those values.
    void SetMasterSource(TDataSource* source, const QString& masterFields, const QString& detailFields);
    TDataSource* MasterSource() const override;
    // False for a detail whose master stands on no stored record: a new row would belong to nobody.
    bool CanModify() const override;

private:
    class TMasterLink;

    void OpenStorage() override;
    void CloseStorage() override { ForgetIds(); }
    void ResetStorage() override { ForgetIds(); }
    int StoredCount() override;
    std::optional<TRecord> RecordAt(int position) override;
    std::optional<TRecord> RecordWithId(qint64 id) override;
    int PositionOf(qint64 id) override;
    qint64 InsertRecord(const TRecord& record, std::optional<int> position) override;
    qint64 UpdateStoredRecord(const TRecord& before, const TRecord& after) override;
    void DeleteRecord(qint64 id) override;
    std::optional<TRecord> FindRecord(const TRecordKey& key) override;
    QVariant StoredForm(const TField& field, QVariant value) const override;

    void FollowRollback();
    void SetOrder(const QString& indexName, const QString& fieldNames);
    QStringList OrderColumns(const QString& indexName, const QString& fieldNames) const;
    void UseOrder(const QStringList& columns);
    void FollowMaster();
    TSqlCondition Selection() const;
    std::optional<TRecord> SelectFirst(const TSqlCondition& condition);
    void ForgetIds();
    bool IdsAreCurrent() const;
    const std::vector<qint64>& Ids();

    QString table_;
    QString indexName_;
    QString indexFieldNames_;
    std::unique_ptr<TMasterLink> masterLink_;
    QString masterFields_;
    QString detailFields_;
    QVariant masterKey_;

    // By the column's name in upper case: whether it holds texts.
    QHash<QString, bool> columnIsText_;
    QStringList orderColumns_;
    QString orderBy_;
    // The selected rows in their order, good for one revision of the database.
    std::vector<qint64> ids_;
    std::optional<qint64> idsRevision_;
    int recent_ = 0;
};
