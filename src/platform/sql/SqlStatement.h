// One SQL statement with bound values. Making one is cheap, as the connection keeps what it has compiled.
//     TSqlStatement moves(connection, "SELECT MOVE FROM BOARD WHERE OPENING_ID = ?", {id});
//     while (moves.Step())
//         Use(moves.Value(0));
#pragma once

#include "platform/sql/SqlConnection.h"

class TSqlStatement {
public:
    TSqlStatement(TSqlConnection& connection, const QString& sql, const QVariantList& values = {});
    ~TSqlStatement();
    Q_DISABLE_COPY_MOVE(TSqlStatement)

    // Starts over with these values for the "?" parameters, in their order. An invalid variant is NULL.
    void Bind(const QVariantList& values);
    // The parameter ":name".
    void Bind(const QString& name, const QVariant& value);

    // Goes to the next row; false after the last.
    bool Step();
    // Runs to the end and returns the number of rows changed.
    int Execute();
    // Whether running it changes the database.
    bool Writes() const;

    int ColumnCount() const;
    QString ColumnName(int column) const;
    // As in the table's definition; empty for an expression.
    QString DeclaredType(int column) const;
    // Null, qint64, double, QString or QByteArray.
    QVariant Value(int column) const;
    qint64 Integer(int column) const;

private:
    TSqlStatement(const QString& sql, TSqlConnection& connection);
    void BindAt(int index, const QVariant& value);

    TSqlConnection& connection_;
    QString sql_;
    sqlite3_stmt* statement_;
};

// A statement that returns no rows, kept under a name for whoever is to run it.
class TSqlCommand {
public:
    TSqlCommand(TSqlConnection& connection, const QString& sql) : connection_(connection), sql_(sql) {}

    int Execute(const QVariantList& values = {}) { return connection_.Execute(sql_, values); }

private:
    TSqlConnection& connection_;
    QString sql_;
};
