// An open SQLite file. Between transactions the one file holds everything, and it needs nothing of this program to be
// read or checked. Failures throw EDatabaseError. For one thread only; it must outlive its statements and transactions.
#pragma once

#include <QHash>
#include <QObject>

#include "platform/data/DataTypes.h"

struct sqlite3;
struct sqlite3_stmt;

// What the player is told of a failure with this SQLite result code, primary or extended. SQLite's own words are in
// English, and say nothing that the player could act on.
QString SqlErrorText(int result);

// Only Create makes a file that is not there.
enum class TSqlAccess { ReadOnly, ReadWrite, Create };

class TSqlConnection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~TSqlConnection() override;

    // Leaves a file that is no database untouched. Foreign keys are enforced.
    void Open(const QString& fileName, TSqlAccess access = TSqlAccess::ReadWrite);
    // Closes the connection's data sets too.
    void Close();
    bool Connected() const { return handle_ != nullptr; }
    // True while Close closes the data sets, which then must not read anything more.
    bool Closing() const { return closing_; }
    bool InTransaction() const;

    // One statement, with a value for each "?". Returns the number of rows that it changed.
    int Execute(const QString& sql, const QVariantList& values = {});
    // The first column of the first row; null when there is no row.
    QVariant SelectValue(const QString& sql, const QVariantList& values = {});
    // Any number of statements without parameters.
    void ExecuteScript(const QString& sql);
    qint64 LastInsertId() const;

    // Grows whenever the data may have changed. Other programs' changes count once NoticeOtherWriters has looked.
    qint64 Revision() const;
    void NoticeOtherWriters();

signals:
    void BeforeDisconnect();
    void AfterRollback();

private:
    friend class TSqlStatement;
    friend class TSqlTransaction;

    sqlite3* Handle() const;
    // Throws the connection's last error unless `result` is a success.
    void Check(int result) const;
    sqlite3_stmt* TakeStatement(const QString& sql);
    void ReturnStatement(const QString& sql, sqlite3_stmt* statement);
    void DropStatements();

    sqlite3* handle_ = nullptr;
    bool closing_ = false;
    // Compiled statements that are not in use, by their text.
    QHash<QString, sqlite3_stmt*> idle_;
    // Rollbacks and other programs' changes, which SQLite's own count leaves out.
    qint64 uncountedChanges_ = 0;
    QVariant dataVersion_;
};

// Rolls back unless it was committed; the connection's tables then drop their edits and read their records anew.
// One inside another is a savepoint.
class TSqlTransaction {
public:
    explicit TSqlTransaction(TSqlConnection& connection);
    ~TSqlTransaction();
    Q_DISABLE_COPY_MOVE(TSqlTransaction)

    void Commit();

private:
    TSqlConnection& connection_;
    bool nested_;
    bool committed_ = false;
};
