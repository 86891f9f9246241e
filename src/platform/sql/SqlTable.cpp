#include "platform/sql/SqlTable.h"

#include <algorithm>

#include "platform/data/DataLink.h"
#include "platform/data/FindOutwards.h"
#include "platform/sql/SqlCondition.h"
#include "platform/sql/SqlStatement.h"
#include "platform/sql/SqlText.h"

namespace {

struct TAssignments {
    QStringList Columns;
    QVariantList Values;
};

TAssignments Differences(const QList<TField*>& fields, const TRecord& before, const TRecord& after) {
    TAssignments assignments;
    for (const TField* field : fields) {
        const QVariant& value = after.Values[field->Slot()];
        if (field->FieldKind() == fkData && value != before.Values[field->Slot()]) {
            assignments.Columns.append(QuotedName(field->FieldName()));
            assignments.Values.append(value);
        }
    }
    return assignments;
}

}  // namespace

class TSqlTable::TMasterLink : public TDataLink {
public:
    explicit TMasterLink(TSqlTable& detail) : detail_(detail) {}

private:
    void ActiveChanged() override { detail_.FollowMaster(); }
    void RecordChanged(TField* /*field*/) override { detail_.FollowMaster(); }
    void CheckBrowseMode() override {
        if (detail_.Active())
            detail_.CheckBrowseMode();
    }

    TSqlTable& detail_;
};

TSqlTable::TSqlTable(TSqlConnection& connection, const QString& tableName, QObject* parent)
    : TSqlDataSet(connection, parent),
      table_(QuotedName(tableName)),
      masterLink_(std::make_unique<TMasterLink>(*this)) {
    connect(&connection, &TSqlConnection::AfterRollback, this, &TSqlTable::FollowRollback);
    // A master whose controls are disabled has moved without a word.
    connect(this, &TDataSet::BeforeInsert, this, &TSqlTable::FollowMaster);
    connect(this, &TDataSet::OnNewRecord, this, [this] {
        if (MasterSource())
            SetFieldValues(detailFields_, masterKey_);
    });
}

TSqlTable::~TSqlTable() = default;

void TSqlTable::FollowRollback() {
    try {
        Cancel();
        if (Active())
            Refresh();
    } catch (const Exception&) {
        // The other tables must drop their edits too, and the failure that led to the rollback is the one to report.
    }
}

// Order

void TSqlTable::SetIndexName(const QString& name) {
    SetOrder(name, {});
}

void TSqlTable::SetIndexFieldNames(const QString& names) {
    SetOrder({}, names);
}

void TSqlTable::SetOrder(const QString& indexName, const QString& fieldNames) {
    if (indexName == indexName_ && fieldNames == indexFieldNames_)
        return;
    Reselect([&] {
        if (Active())
            UseOrder(OrderColumns(indexName, fieldNames));
        indexName_ = indexName;
        indexFieldNames_ = fieldNames;
    });
}

QStringList TSqlTable::OrderColumns(const QString& indexName, const QString& fieldNames) const {
    if (indexName.isEmpty())
        return QString(fieldNames).replace(',', ' ').replace(';', ' ').split(' ', Qt::SkipEmptyParts);
    QStringList columns;
    TSqlStatement index(Connection(), "SELECT name FROM pragma_index_info(?) ORDER BY seqno", {indexName});
    while (index.Step())
        columns.append(index.Value(0).toString());
    if (columns.isEmpty())
        throw EDatabaseError(QString("Index '%1' not found").arg(indexName));
    return columns;
}

void TSqlTable::UseOrder(const QStringList& columns) {
    QString orderBy = " ORDER BY ";
    for (const QString& column : columns) {
        const auto isText = columnIsText_.constFind(column.toUpper());
        if (isText == columnIsText_.constEnd())
            throw EFieldNotFound(column);
        orderBy += QString(*isText ? "sort_key(%1), " : "%1, ").arg(QuotedName(column));
    }
    orderBy_ = orderBy + "rowid";
    orderColumns_ = columns;
}

bool TSqlTable::Seek(const QVariantList& keyValues) {
    return Locate(orderColumns_.mid(0, keyValues.size()).join(';'), keyValues);
}

// Master and detail

void TSqlTable::SetMasterSource(TDataSource* source, const QString& masterFields, const QString& detailFields) {
    if (source && source->IsLinkedTo(this))
        throw EDatabaseError("Circular datalinks are not allowed");
    Reselect([&] {
        masterFields_ = masterFields;
        detailFields_ = detailFields;
        masterLink_->SetDataSource(source);
    });
}

TDataSource* TSqlTable::MasterSource() const {
    return masterLink_->DataSource();
}

bool TSqlTable::CanModify() const {
    return !MasterSource() || (masterLink_->Active() && masterLink_->DataSet()->Bookmark());
}

void TSqlTable::FollowMaster() {
    // A master closed with the connection takes this table along, and a damaged file could not be read any more.
    if (Connection().Closing())
        return;
    const QVariant key = masterLink_->Active() ? masterLink_->DataSet()->FieldValues(masterFields_) : QVariant();
    if (key != masterKey_)
        Reselect([&] { masterKey_ = key; });
}

// Reading

void TSqlTable::OpenStorage() {
    TSqlStatement columns(Connection(), "SELECT rowid, * FROM " + table_ + " LIMIT 0");
    // Running it compiles it anew if the table has been altered.
    columns.Execute();
    BindFields(columns, 1);
    columnIsText_.clear();
    for (int column = 1; column < columns.ColumnCount(); ++column) {
        const TFieldDef def = ColumnDef(columns, column);
        columnIsText_.insert(def.Name.toUpper(), def.Type == ftWideString || def.Type == ftMemo);
    }
    UseOrder(OrderColumns(indexName_, indexFieldNames_));
}

TSqlCondition TSqlTable::Selection() const {
    TSqlCondition condition;
    if (MasterSource()) {
        const QList<TField*> fields = FieldList(detailFields_);
        const QVariantList values = ValuesPerField(masterKey_, fields.size());
        for (qsizetype i = 0; i < fields.size(); ++i)
            condition.Add(QuotedName(fields[i]->FieldName()) + " = ?", {values[i]});
    }
    condition.AddFilter(ActiveFilter());
    return condition;
}

std::optional<TRecord> TSqlTable::SelectFirst(const TSqlCondition& condition) {
    TSqlStatement row(Connection(), "SELECT rowid, * FROM " + table_ + condition.Where() + orderBy_ + " LIMIT 1",
                      condition.Values());
    return row.Step() ? std::optional(ReadRecord(row, row.Integer(0))) : std::nullopt;
}

void TSqlTable::ForgetIds() {
    ids_ = std::vector<qint64>();
    idsRevision_.reset();
}

bool TSqlTable::IdsAreCurrent() const {
    return idsRevision_ == Connection().Revision();
}

const std::vector<qint64>& TSqlTable::Ids() {
    if (!IdsAreCurrent()) {
        ForgetIds();
        const TSqlCondition selection = Selection();
        TSqlStatement rows(Connection(), "SELECT rowid FROM " + table_ + selection.Where() + orderBy_,
                           selection.Values());
        while (rows.Step())
            ids_.push_back(rows.Integer(0));
        idsRevision_ = Connection().Revision();
    }
    return ids_;
}

int TSqlTable::StoredCount() {
    Connection().NoticeOtherWriters();
    return int(Ids().size());
}

std::optional<TRecord> TSqlTable::RecordAt(int position) {
    // An index can give the first row at once, but not in the order of texts: that takes the whole pass anyway.
    if (position == 0 && !IdsAreCurrent() && !columnIsText_.value(orderColumns_.value(0).toUpper()))
        return SelectFirst(Selection());
    const auto listed = [&] { return position < std::ssize(Ids()); };
    if (!listed())
        return {};
    recent_ = position;
    if (std::optional<TRecord> record = RecordWithId(ids_[position]))
        return record;
    // Another program has changed the table.
    ForgetIds();
    return listed() ? RecordWithId(ids_[position]) : std::nullopt;
}

std::optional<TRecord> TSqlTable::RecordWithId(qint64 id) {
    TSqlCondition condition = Selection();
    condition.Add("rowid = ?", {id});
    return SelectFirst(condition);
}

int TSqlTable::PositionOf(qint64 id) {
    const int position = FindOutwards(int(Ids().size()), recent_, [&](int at) { return ids_[at] == id; });
    recent_ = position < 0 ? recent_ : position;
    return position;
}

std::optional<TRecord> TSqlTable::FindRecord(const TRecordKey& key) {
    TSqlCondition condition = Selection();
    return condition.AddKey(key) ? SelectFirst(condition) : TDataSet::FindRecord(key);
}

// Writing. Where a change of our own leaves the other rows in their places, the list of identifiers is kept.

QVariant TSqlTable::StoredForm(const TField& field, QVariant value) const {
    if (field.IsString() && field.Size() > 0 && value.toString().size() > field.Size()) {
        throw EDatabaseError(QString("Слишком длинный текст в поле \"%1\": допустимая длина %2")
                                 .arg(field.DisplayLabel(), QString::number(field.Size())));
    }
    return value;
}

qint64 TSqlTable::InsertRecord(const TRecord& record, std::optional<int> /*position*/) {
    // Null columns are left out, so that they get their defaults.
    const auto [columns, values] = Differences(Fields(), BlankRecord(), record);
    const QString rest =
        values.isEmpty() ? " DEFAULT VALUES"
                         : " (" + columns.join(", ") + ") VALUES (" + QStringList(values.size(), "?").join(", ") + ')';
    const bool listed = IdsAreCurrent();
    Connection().Execute("INSERT INTO " + table_ + rest, values);
    const qint64 id = Connection().LastInsertId();
    if (listed && orderColumns_.isEmpty()) {
        if (RecordWithId(id))
            ids_.insert(std::ranges::lower_bound(ids_, id), id);
        idsRevision_ = Connection().Revision();
    }
    return id;
}

qint64 TSqlTable::UpdateStoredRecord(const TRecord& before, const TRecord& after) {
    // Only what was changed is written, so that others' changes to the rest of the row stay.
    const auto [columns, values] = Differences(Fields(), before, after);
    if (values.isEmpty())
        return *before.Id;
    const bool listed = IdsAreCurrent();
    const QVariant id = Connection().SelectValue(
        "UPDATE " + table_ + " SET " + columns.join(" = ?, ") + " = ? WHERE rowid = ? RETURNING rowid",
        values + QVariantList{*before.Id});
    if (!id.isValid())
        throw ERecordDeleted();
    const bool reordered = id != *before.Id || std::ranges::any_of(orderColumns_, [&](const QString& column) {
                               return columns.contains(QuotedName(column), Qt::CaseInsensitive);
                           });
    if (listed && !reordered && RecordWithId(*before.Id))
        idsRevision_ = Connection().Revision();
    return id.toLongLong();
}

void TSqlTable::DeleteRecord(qint64 id) {
    const bool listed = IdsAreCurrent();
    Connection().Execute("DELETE FROM " + table_ + " WHERE rowid = ?", {id});
    if (listed) {
        std::erase(ids_, id);
        idsRevision_ = Connection().Revision();
    }
}
