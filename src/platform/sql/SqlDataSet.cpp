#include "platform/sql/SqlDataSet.h"

#include "platform/data/FieldValue.h"
#include "platform/sql/SqlStatement.h"

TSqlDataSet::TSqlDataSet(TSqlConnection& connection, QObject* parent) : TDataSet(parent), connection_(&connection) {
    connect(&connection, &TSqlConnection::BeforeDisconnect, this, &TDataSet::Close);
}

TSqlConnection& TSqlDataSet::Connection() const {
    if (!connection_)
        throw EDatabaseError("База данных не открыта");
    return *connection_;
}

TFieldDef TSqlDataSet::ColumnDef(const TSqlStatement& statement, int column) {
    static constexpr std::pair<const char*, TFieldType> Types[] = {
        {"INT", ftInteger},  {"CHAR", ftWideString}, {"TEXT", ftMemo},  {"BLOB", ftBlob}, {"DATE", ftDateTime},
        {"BOOL", ftBoolean}, {"REAL", ftFloat},      {"FLOA", ftFloat}, {"DOUB", ftFloat}};
    const QString declared = statement.DeclaredType(column).toUpper();
    const int size = declared.section('(', 1).section(')', 0, 0).toInt();
    for (const auto& [word, type] : Types) {
        if (declared.contains(word))
            return {statement.ColumnName(column), type, size};
    }
    return {statement.ColumnName(column), ftVariant};
}

void TSqlDataSet::BindFields(const TSqlStatement& statement, int firstColumn) {
    QHash<const TField*, int> columnOf;
    for (int column = firstColumn; column < statement.ColumnCount(); ++column) {
        if (DefaultFields())
            AddField(ColumnDef(statement, column));
        columnOf.insert(FindField(statement.ColumnName(column)), column);
    }
    columns_.clear();
    for (const TField* field : Fields()) {
        if (field->FieldKind() != fkData)
            continue;
        if (!columnOf.contains(field))
            throw EFieldNotFound(field->FieldName());
        columns_.emplace_back(field, columnOf[field]);
    }
}

TRecord TSqlDataSet::ReadRecord(const TSqlStatement& statement, qint64 id) const {
    TRecord record = BlankRecord();
    record.Id = id;
    // SQLite lets any value into any column; one that the field cannot hold reads as null.
    for (const auto& [field, column] : columns_)
        record.Values[field->Slot()] = ToFieldValue(field->DataType(), statement.Value(column)).value_or(QVariant());
    return record;
}
