#include "platform/sql/SqlConnection.h"

#include <utility>

#include <sqlite3.h>

#include <QDir>
#include <QScopedValueRollback>

#include "platform/sql/SqlStatement.h"
#include "platform/sql/SqlText.h"

namespace {

// How long to wait for another program's lock.
constexpr int BusyMilliseconds = 2000;
constexpr int MaxIdleStatements = 200;

int OpenFlags(TSqlAccess access) {
    if (access == TSqlAccess::ReadOnly)
        return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (access == TSqlAccess::Create ? SQLITE_OPEN_CREATE : 0);
}

}  // namespace

QString SqlErrorText(int result) {
    // An extended code keeps its primary one in the low byte.
    switch (result & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return "База данных занята другой программой";
    case SQLITE_READONLY:
        return "База данных доступна только для чтения";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "Нет доступа к базе данных";
    case SQLITE_FULL:
        return "На диске нет места для базы данных";
    case SQLITE_IOERR:
        return "Не удалось прочитать или записать файл базы данных";
    case SQLITE_CANTOPEN:
        return "Не удалось открыть файл базы данных";
    case SQLITE_NOTADB:
        return "Файл не является базой данных";
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return "Файл базы данных поврежден";
    case SQLITE_CONSTRAINT:
        return "Запись противоречит другим данным или заполнена не полностью";
    case SQLITE_NOMEM:
        return "Не хватает памяти для работы с базой данных";
    case SQLITE_TOOBIG:
    case SQLITE_NOLFS:
        return "Данные слишком велики для базы данных";
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return "Работа с базой данных прервана";
    default:
        return "Ошибка базы данных";
    }
}

TSqlConnection::~TSqlConnection() {
    Close();
}

void TSqlConnection::Open(const QString& fileName, TSqlAccess access) {
    Close();
    // SQLite takes some bare names for something other than a file: "", ":memory:", "file:...".
    const bool bare = fileName.startsWith(':') || QDir::isRelativePath(fileName);
    const QByteArray path = (bare ? "./" + fileName : fileName).toUtf8();
    try {
        Check(sqlite3_open_v2(path.constData(), &handle_, OpenFlags(access) | SQLITE_OPEN_NOMUTEX, nullptr));
        Check(sqlite3_busy_timeout(handle_, BusyMilliseconds));
        // Otherwise the quoted name of a column that is missing would pass for a text.
        Check(sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
        Check(AddTextFunctions(handle_));
        ExecuteScript("PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY");
        // Only reading its schema shows whether the file is a database.
        Execute("SELECT 1 FROM sqlite_schema LIMIT 1");
        NoticeOtherWriters();
    } catch (...) {
        Close();
        throw;
    }
}

void TSqlConnection::Close() {
    if (!handle_)
        return;
    {
        const QScopedValueRollback closing(closing_, true);
        emit BeforeDisconnect();
    }
    DropStatements();
    sqlite3_close_v2(std::exchange(handle_, nullptr));
}

bool TSqlConnection::InTransaction() const {
    return handle_ && !sqlite3_get_autocommit(handle_);
}

int TSqlConnection::Execute(const QString& sql, const QVariantList& values) {
    return TSqlStatement(*this, sql, values).Execute();
}

QVariant TSqlConnection::SelectValue(const QString& sql, const QVariantList& values) {
    TSqlStatement statement(*this, sql, values);
    if (!statement.Step())
        return {};
    const QVariant value = statement.Value(0);
    // A change that returns a value is committed, or fails to be, only at its end.
    if (statement.Writes())
        statement.Execute();
    return value;
}

void TSqlConnection::ExecuteScript(const QString& sql) {
    Check(sqlite3_exec(Handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr));
}

qint64 TSqlConnection::LastInsertId() const {
    return sqlite3_last_insert_rowid(Handle());
}

qint64 TSqlConnection::Revision() const {
    return sqlite3_total_changes64(Handle()) + uncountedChanges_;
}

void TSqlConnection::NoticeOtherWriters() {
    const QVariant version = SelectValue("PRAGMA data_version");
    if (std::exchange(dataVersion_, version) != version)
        ++uncountedChanges_;
}

sqlite3* TSqlConnection::Handle() const {
    if (!handle_)
        throw EDatabaseError("База данных не открыта");
    return handle_;
}

void TSqlConnection::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw EDatabaseError(SqlErrorText(result));
}

sqlite3_stmt* TSqlConnection::TakeStatement(const QString& sql) {
    sqlite3_stmt* statement = idle_.take(sql);
    if (!statement)
        Check(sqlite3_prepare_v2(Handle(), sql.toUtf8().constData(), -1, &statement, nullptr));
    return statement;
}

void TSqlConnection::ReturnStatement(const QString& sql, sqlite3_stmt* statement) {
    // Resetting gives up the statement's lock on the file.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (idle_.size() >= MaxIdleStatements)
        DropStatements();
    const bool reusable = sqlite3_db_handle(statement) == handle_;
    sqlite3_finalize(reusable ? std::exchange(idle_[sql], statement) : statement);
}

void TSqlConnection::DropStatements() {
    for (sqlite3_stmt* statement : std::exchange(idle_, {}))
        sqlite3_finalize(statement);
}

TSqlTransaction::TSqlTransaction(TSqlConnection& connection)
    : connection_(connection), nested_(connection.InTransaction()) {
    // Taking the write lock at once makes a locked database fail here, before any work is done.
    connection_.Execute(nested_ ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

TSqlTransaction::~TSqlTransaction() {
    if (committed_)
        return;
    try {
        ++connection_.uncountedChanges_;
        // After some errors, such as a full disk, SQLite has rolled back by itself.
        if (connection_.InTransaction())
            connection_.ExecuteScript(nested_ ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
        emit connection_.AfterRollback();
    } catch (const Exception&) {
        // The failure that led here is the one to report.
    }
}

void TSqlTransaction::Commit() {
    connection_.Execute(nested_ ? "RELEASE nested" : "COMMIT");
    committed_ = true;
}
