// The result of a SELECT as a read-only data set. It holds one page of rows and no lock; the page is not read again
// until the query is reopened or refreshed. Columns of one name need aliases: DEBUT.NAME AS "DEBUT.NAME".
#pragma once

#include <QMap>

#include "platform/sql/SqlDataSet.h"

class TSqlQuery : public TSqlDataSet {
    Q_OBJECT

public:
    TSqlQuery(TSqlConnection& connection, const QString& sql, QObject* parent = nullptr);

    // The value of ":name" from the next opening or Refresh on.
    void SetParam(const QString& name, const QVariant& value) { params_[name] = value; }
    // Closes the query and opens it again.
    void Requery();

    bool CanModify() const override { return false; }

private:
    void OpenStorage() override;
    void CloseStorage() override { ResetStorage(); }
    void ResetStorage() override;
    int StoredCount() override;
    std::optional<TRecord> RecordAt(int position) override;
    // A row's identifier is its position.
    std::optional<TRecord> RecordWithId(qint64 id) override { return RecordAt(int(id)); }
    int PositionOf(qint64 id) override { return int(id); }
    std::optional<TRecord> FindRecord(const TRecordKey& key) override;

    // Runs `pattern`, in which %1 stands for the filtered result, and hands over each row.
    void Select(const QString& pattern, const QVariantList& values,
                const std::function<void(const TSqlStatement&)>& takeRow);
    void ReadPage(int position);

    QString sql_;
    QMap<QString, QVariant> params_;
    QMap<QString, QVariant> paramsInUse_;
    std::vector<TRecord> page_;
    int pageStart_ = 0;
    std::optional<int> count_;
};
