#include "platform/sql/SqlStatement.h"

#include <sqlite3.h>

// Once this one has run, the destructor hands the statement back even if binding throws.
TSqlStatement::TSqlStatement(const QString& sql, TSqlConnection& connection)
    : connection_(connection), sql_(sql), statement_(connection.TakeStatement(sql)) {}

TSqlStatement::TSqlStatement(TSqlConnection& connection, const QString& sql, const QVariantList& values)
    : TSqlStatement(sql, connection) {
    Bind(values);
}

TSqlStatement::~TSqlStatement() {
    connection_.ReturnStatement(sql_, statement_);
}

void TSqlStatement::Bind(const QVariantList& values) {
    sqlite3_reset(statement_);
    const auto isNamed = [this](int index) {
        const char* const name = sqlite3_bind_parameter_name(statement_, index);
        return name && *name != '?';
    };
    int index = 1;
    for (const QVariant& value : values) {
        while (isNamed(index))
            ++index;
        BindAt(index++, value);
    }
}

void TSqlStatement::Bind(const QString& name, const QVariant& value) {
    const int index = sqlite3_bind_parameter_index(statement_, (':' + name).toUtf8().constData());
    if (index == 0)
        throw EDatabaseError(QString("Parameter '%1' not found").arg(name));
    sqlite3_reset(statement_);
    BindAt(index, value);
}

void TSqlStatement::BindAt(int index, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return connection_.Check(sqlite3_bind_null(statement_, index));
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        return connection_.Check(
            sqlite3_bind_text64(statement_, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return connection_.Check(
            sqlite3_bind_blob64(statement_, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return connection_.Check(sqlite3_bind_double(statement_, index, value.toDouble()));
    default:
        bool isNumber = false;
        const qint64 number = value.toLongLong(&isNumber);
        if (!isNumber)
            throw EDatabaseError(QString("A value of type %1 cannot be stored").arg(value.typeName()));
        return connection_.Check(sqlite3_bind_int64(statement_, index, number));
    }
}

bool TSqlStatement::Step() {
    const int result = sqlite3_step(statement_);
    connection_.Check(result);
    return result == SQLITE_ROW;
}

int TSqlStatement::Execute() {
    while (Step()) {
    }
    return sqlite3_changes(connection_.Handle());
}

bool TSqlStatement::Writes() const {
    return !sqlite3_stmt_readonly(statement_);
}

int TSqlStatement::ColumnCount() const {
    return sqlite3_column_count(statement_);
}

QString TSqlStatement::ColumnName(int column) const {
    return sqlite3_column_name(statement_, column);
}

QString TSqlStatement::DeclaredType(int column) const {
    return sqlite3_column_decltype(statement_, column);
}

QVariant TSqlStatement::Value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
        return Integer(column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement_, column);
    case SQLITE_TEXT: {
        const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement_, column));
    }
    case SQLITE_BLOB: {
        const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return QByteArray(bytes, sqlite3_column_bytes(statement_, column));
    }
    default:
        return {};
    }
}

qint64 TSqlStatement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}
