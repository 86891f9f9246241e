// What tables and queries share: fields that stand for columns, and a filter that SQLite applies.
//
// Default fields take their types from the declared ones: INTEGER, REAL, BOOLEAN, DATETIME (a TDateTime), VARCHAR(n),
// TEXT (a memo) and BLOB. The filter is comparisons of a column with a number, a 'text' or NULL, joined by AND:
// "DEBUT_ID=7". Its values are bound, and anything else is an error.
#pragma once

#include <QPointer>

#include "platform/data/DataSet.h"
#include "platform/sql/SqlConnection.h"

class TSqlStatement;

class TSqlDataSet : public TDataSet {
    Q_OBJECT

public:
    TSqlConnection& Connection() const;

protected:
    TSqlDataSet(TSqlConnection& connection, QObject* parent);

    // Finds each data field's column in the statement's result, after making the default fields when there are none.
    void BindFields(const TSqlStatement& statement, int firstColumn);
    static TFieldDef ColumnDef(const TSqlStatement& statement, int column);
    TRecord ReadRecord(const TSqlStatement& statement, qint64 id) const;
    // The filter text, or nothing while Filtered is off.
    QString ActiveFilter() const { return Filtered() ? Filter() : QString(); }

private:
    QPointer<TSqlConnection> connection_;
    std::vector<std::pair<const TField*, int>> columns_;
};
