#include "platform/sql/SqlQuery.h"

#include <algorithm>

#include "platform/sql/SqlCondition.h"
#include "platform/sql/SqlStatement.h"

namespace {

// A page reaches this far to either side of the row asked for, which is more than a grid shows.
constexpr int PageMargin = 200;
// SQLite passes over all rows before a page, so a walk through the result takes ever larger pages, up to this.
constexpr int LargestPage = 10'000;

QString WithoutSemicolon(const QString& sql) {
    const QString trimmed = sql.trimmed();
    return trimmed.endsWith(';') ? trimmed.chopped(1) : trimmed;
}

}  // namespace

TSqlQuery::TSqlQuery(TSqlConnection& connection, const QString& sql, QObject* parent)
    : TSqlDataSet(connection, parent), sql_(WithoutSemicolon(sql)) {}

void TSqlQuery::Requery() {
    Close();
    Open();
}

void TSqlQuery::OpenStorage() {
    BindFields(TSqlStatement(Connection(), sql_), 0);
    ResetStorage();
}

void TSqlQuery::ResetStorage() {
    paramsInUse_ = params_;
    page_.clear();
    pageStart_ = 0;
    count_.reset();
}

void TSqlQuery::Select(const QString& pattern, const QVariantList& values,
                       const std::function<void(const TSqlStatement&)>& takeRow) {
    TSqlCondition filter;
    filter.AddFilter(ActiveFilter());
    TSqlStatement statement(Connection(), pattern.arg('(' + sql_ + "\n)" + filter.Where()), filter.Values() + values);
    for (const auto& [name, value] : paramsInUse_.asKeyValueRange())
        statement.Bind(name, value);
    while (statement.Step())
        takeRow(statement);
}

int TSqlQuery::StoredCount() {
    if (!count_)
        Select("SELECT count(*) FROM %1", {}, [this](const TSqlStatement& row) { count_ = int(row.Integer(0)); });
    return *count_;
}

std::optional<TRecord> TSqlQuery::RecordAt(int position) {
    const auto inPage = [&] { return position >= pageStart_ && position < pageStart_ + std::ssize(page_); };
    if (!inPage() && position >= 0 && (!count_ || position < *count_))
        ReadPage(position);
    return inPage() ? std::optional(page_[position - pageStart_]) : std::nullopt;
}

void TSqlQuery::ReadPage(int position) {
    const int held = int(page_.size());
    const bool adjacent = position == pageStart_ + held || position == pageStart_ - 1;
    const int size = std::clamp(adjacent ? 2 * held : 0, 2 * PageMargin, LargestPage);
    const int start = std::max(0, position - (position < pageStart_ ? size - PageMargin : PageMargin));
    std::vector<TRecord> page;
    Select("SELECT * FROM %1 LIMIT ? OFFSET ?", {size, start},
           [&](const TSqlStatement& row) { page.push_back(ReadRecord(row, start + std::ssize(page))); });
    // A short page is the last; an empty one may lie anywhere beyond it.
    if (page.empty() && start > 0)
        count_.reset();
    else if (std::ssize(page) < size)
        count_ = start + int(page.size());
    page_ = std::move(page);
    pageStart_ = start;
}

std::optional<TRecord> TSqlQuery::FindRecord(const TRecordKey& key) {
    TSqlCondition condition;
    if (!condition.AddKey(key))
        return TDataSet::FindRecord(key);
    std::optional<TRecord> found;
    Select("SELECT * FROM (SELECT *, row_number() OVER () - 1 FROM %1)" + condition.Where() + " LIMIT 1",
           condition.Values(),
           [&](const TSqlStatement& row) { found = ReadRecord(row, row.Integer(row.ColumnCount() - 1)); });
    return found;
}
