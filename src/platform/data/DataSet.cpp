#include "platform/data/DataSet.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <QScopedValueRollback>

#include "platform/data/DataLink.h"
#include "platform/data/RecordKey.h"

namespace {

EDatabaseError ReadOnlyError() {
    return EDatabaseError("Эти данные нельзя изменить");
}

}  // namespace

TDataSet::TDataSet(QObject* parent) : QObject(parent) {}

TDataSet::~TDataSet() {
    // The storage is gone by now, so the links that are told below must find the data set closed.
    state_ = dsInactive;
    MakeCurrent({}, 0);
    while (!sources_.isEmpty())
        sources_.last()->SetDataSet(nullptr);
    fields_.Clear();
}

// Fields

void TDataSet::AddFields(std::initializer_list<TFieldDef> defs) {
    for (const TFieldDef& def : defs)
        AddField(def);
}

TField& TDataSet::NewField(const TFieldDef& def, TFieldKind kind, const TLookupDef& lookup) {
    if (Active())
        throw EDatabaseError("Cannot perform this operation on an open dataset");
    return fields_.Add(*this, def, kind, lookup);
}

void TDataSet::SetObjectView(bool on) {
    if (std::exchange(objectView_, on) != on)
        LayoutChanged();
}

void TDataSet::SetFieldValue(TField& field, const QVariant& value) {
    if (calculating_ && field.FieldKind() == fkCalculated) {
        calculating_->Values[field.Slot()] = value;
        return;
    }
    StoreFieldValue(field, value);
    FieldChanged(field);
}

void TDataSet::StoreFieldValue(TField& field, const QVariant& value) {
    CheckEditing();
    if (!field.CanModify())
        throw EDatabaseError(QString("Field '%1' cannot be modified").arg(field.DisplayName()));
    QVariant stored = StoredForm(field, value);
    if (field.OnValidate)
        field.OnValidate(stored);
    current_.Values[field.Slot()] = std::move(stored);
    modified_ = true;
}

QVariant& TDataSet::EditedValue(const TField& field) {
    CheckEditing();
    return current_.Values[field.Slot()];
}

void TDataSet::FieldChanged(TField& field) {
    if (autoCalcFields_)
        Calculate(current_);
    QList<TField*> changed{&field};
    while (TField* object = changed.last()->ParentField())
        changed.append(object);
    for (TField* other : Fields()) {
        if (other->FieldKind() == fkCalculated ? autoCalcFields_ : FieldList(other->KeyFields()).contains(&field))
            changed.append(other);
    }
    for (TField* each : std::as_const(changed))
        Notify([each](TDataLink& link) { link.RecordChanged(each); });
}

QVariant TDataSet::StoredForm(const TField& /*field*/, QVariant value) const {
    return value;
}

TRecord TDataSet::BlankRecord() const {
    return {.Id = {}, .Values = std::vector<QVariant>(FieldCount())};
}

void TDataSet::Calculate(TRecord& record) {
    const QList<TField*> calculated = fields_.OfKind(fkCalculated);
    if (calculated.isEmpty())
        return;
    for (const TField* field : calculated)
        record.Values[field->Slot()].clear();
    const TRecordView view(*this, &record);
    const QScopedValueRollback calculating(calculating_, &record);
    emit OnCalcFields();
}

// Opening and closing

void TDataSet::Open() {
    if (Active())
        return;
    emit BeforeOpen();
    for (const TField* field : Fields()) {
        if (TDataSet* const list = field->LookupDataSet(); list && list != this)
            list->Open();
    }
    defaultFields_ = Fields().isEmpty();
    try {
        OpenStorage();
        int position = 0;
        std::optional<TRecord> first = Nearest(position, 1);
        MakeCurrent(std::move(first), position);
    } catch (...) {
        ReleaseStorage();
        throw;
    }
    bof_ = true;
    SetState(dsBrowse);
    emit Changed(TDataEvent::Opened);
    emit AfterOpen();
    emit AfterScroll();
}

void TDataSet::Close() {
    if (!Active())
        return;
    emit BeforeClose();
    MakeCurrent({}, 0);
    modified_ = false;
    SetState(dsInactive);
    ReleaseStorage();
    emit Changed(TDataEvent::Closed);
    emit AfterClose();
}

void TDataSet::ReleaseStorage() {
    CloseStorage();
    if (std::exchange(defaultFields_, false))
        fields_.Clear();
}

void TDataSet::CheckActive() const {
    if (!Active())
        throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::Refresh() {
    CheckBrowseMode();
    ResetStorage();
    Settle(current_.Id);
    NotifyChanged(false);
}

void TDataSet::SetFilter(const QString& filter) {
    if (filtered_)
        UseFilter(filter, true);
    else
        filter_ = filter;
}

void TDataSet::SetFiltered(bool filtered) {
    UseFilter(filter_, filtered);
}

void TDataSet::UseFilter(QString filter, bool filtered) {
    if (filter == filter_ && filtered == filtered_)
        return;
    const auto exchange = [&] {
        std::swap(filter_, filter);
        std::swap(filtered_, filtered);
        ResetStorage();
    };
    Reselect([&] {
        exchange();
        try {
            // A filter that the storage cannot apply must not stay, or nothing could be read any more.
            if (Active())
                RecordAt(0);
        } catch (...) {
            exchange();
            throw;
        }
    });
}

void TDataSet::Reselect(const std::function<void()>& change) {
    if (!Active())
        return change();
    CheckBrowseMode();
    change();
    ResetStorage();
    First();
}

// Navigation

bool TDataSet::Admit(TRecord& record) {
    Calculate(record);
    const TRecordView view(*this, &record);
    return AcceptsRecord();
}

std::optional<TRecord> TDataSet::Nearest(int& position, int step) {
    for (; position >= 0; position += step) {
        std::optional<TRecord> record = RecordAt(position);
        if (!record || Admit(*record))
            return record;
    }
    return {};
}

std::vector<TRecord> TDataSet::Neighbours(int step, int count) {
    std::vector<TRecord> records;
    if (count <= 0)
        return records;
    for (int position = Beside(step); std::ssize(records) < count; position += step) {
        std::optional<TRecord> record = Nearest(position, step);
        if (!record)
            break;
        records.push_back(std::move(*record));
    }
    return records;
}

int TDataSet::Position() {
    const TBookmark& anchor = state_ == dsInsert ? original_.Id : current_.Id;
    const bool atEnd = state_ == dsInsert && appending_;
    const int position = atEnd ? StoredCount() : anchor ? PositionOf(*anchor) : 0;
    return lastPosition_ = position >= 0 ? position : std::min(lastPosition_, StoredCount());
}

int TDataSet::Beside(int step) {
    const int position = Position();
    const bool stored = current_.Id && PositionOf(*current_.Id) >= 0;
    return stored || step < 0 ? position + step : position;
}

void TDataSet::MakeCurrent(std::optional<TRecord> record, int position) {
    bof_ = eof_ = !record;
    lastPosition_ = record ? position : 0;
    current_ = record ? std::move(*record) : TRecord();
}

void TDataSet::Settle(const TBookmark& wanted) {
    std::optional<TRecord> record = wanted ? RecordWithId(*wanted) : std::nullopt;
    if (record && Admit(*record))
        return MakeCurrent(std::move(record), lastPosition_);
    const int start = std::min(record ? PositionOf(*wanted) : lastPosition_, StoredCount() - 1);
    int position = start;
    record = Nearest(position, -1);
    if (!record)
        record = Nearest(position = start + 1, 1);
    MakeCurrent(std::move(record), position);
}

void TDataSet::First() {
    GoToEnd(-1);
}

void TDataSet::Last() {
    GoToEnd(1);
}

void TDataSet::GoToEnd(int step) {
    CheckBrowseMode();
    emit BeforeScroll();
    int position = step < 0 ? 0 : StoredCount() - 1;
    std::optional<TRecord> record = Nearest(position, -step);
    MakeCurrent(std::move(record), position);
    (step < 0 ? bof_ : eof_) = true;
    NotifyChanged(true);
    emit AfterScroll();
}

int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    if (distance == 0 || IsEmpty())
        return 0;
    emit BeforeScroll();
    const int step = distance < 0 ? -1 : 1;
    int position = Beside(step);
    int moved = 0;
    if (distance != step && IsSequenced()) {
        // No record is left out, so those on the way need not be read.
        const int end = step < 0 ? 0 : StoredCount() - 1;
        moved = step < 0 ? std::clamp(end - position, distance + 1, 0) : std::clamp(end - position, 0, distance - 1);
        position += moved;
    }
    for (; moved != distance; moved += step, position += step) {
        std::optional<TRecord> record = Nearest(position, step);
        if (!record)
            break;
        MakeCurrent(std::move(record), position);
    }
    bof_ = step < 0 && moved != distance;
    eof_ = step > 0 && moved != distance;
    Notify([moved](TDataLink& link) { link.DataSetScrolled(link.FollowScroll(moved)); });
    emit AfterScroll();
    return moved;
}

int TDataSet::RecordCount() {
    CheckActive();
    return StoredCount();
}

int TDataSet::RecNo() {
    if (view_)
        return view_->Id ? PositionOf(*view_->Id) + 1 : 0;
    return IsEmpty() ? 0 : Position() + 1;
}

void TDataSet::SetRecNo(int number) {
    CheckBrowseMode();
    int position = number - 1;
    JumpTo(Nearest(position, 1));
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
    CheckBrowseMode();
    if (bookmark)
        JumpTo(RecordWithId(*bookmark));
}

bool TDataSet::JumpTo(std::optional<TRecord> record) {
    if (!record || !Admit(*record))
        return false;
    emit BeforeScroll();
    MakeCurrent(std::move(record), lastPosition_);
    NotifyChanged(true);
    emit AfterScroll();
    return true;
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) {
    return Active() && bookmark && RecordWithId(*bookmark);
}

int TDataSet::CompareBookmarks(const TBookmark& first, const TBookmark& second) {
    if (first == second || !first || !second)
        return int(first.has_value()) - int(second.has_value());
    return std::pair(PositionOf(*first), *first) < std::pair(PositionOf(*second), *second) ? -1 : 1;
}

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) {
    CheckBrowseMode();
    return JumpTo(FindRecord({FieldList(keyFields), keyValues, options}));
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) {
    CheckActive();
    std::optional<TRecord> record = FindRecord({FieldList(keyFields), keyValues});
    if (!record)
        return {};
    Calculate(*record);
    const TRecordView view(*this, &*record);
    return FieldValues(resultFields);
}

std::optional<TRecord> TDataSet::FindRecord(const TRecordKey& key) {
    for (int position = 0; std::optional<TRecord> record = Nearest(position, 1); ++position) {
        if (const TRecordView view(*this, &*record); key.Matches())
            return record;
    }
    return {};
}

// Editing

void TDataSet::CheckCanModify() const {
    if (!CanModify())
        throw ReadOnlyError();
}

qint64 TDataSet::InsertRecord(const TRecord& /*record*/, std::optional<int> /*position*/) {
    throw ReadOnlyError();
}

qint64 TDataSet::UpdateStoredRecord(const TRecord& /*before*/, const TRecord& /*after*/) {
    throw ReadOnlyError();
}

void TDataSet::DeleteRecord(qint64 /*id*/) {
    throw ReadOnlyError();
}

void TDataSet::CheckEditing() const {
    if (!Editing() || view_)
        throw EDatabaseError("Dataset not in edit or insert mode");
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    ForEachLink([](TDataLink& link) { link.CheckBrowseMode(); });
    if (!Editing())
        return;
    UpdateRecord();
    modified_ ? Post() : Cancel();
}

void TDataSet::UpdateRecord() {
    CheckEditing();
    ForEachLink([](TDataLink& link) {
        if (link.Editing())
            link.UpdateRecord();
    });
}

void TDataSet::Edit() {
    if (Editing())
        return;
    if (IsEmpty())
        return Insert();
    CheckBrowseMode();
    CheckCanModify();
    emit BeforeEdit();
    // Somebody else may have changed the record since it was read.
    std::optional<TRecord> record;
    UseStorage(&TDataSet::OnEditError, [&] {
        record = RecordWithId(*current_.Id);
        if (!record) {
            Refresh();
            throw ERecordDeleted();
        }
    });
    Calculate(*record);
    original_ = current_ = std::move(*record);
    ++edits_;
    SetState(dsEdit);
    Notify([](TDataLink& link) { link.RecordChanged(nullptr); });
    emit AfterEdit();
}

void TDataSet::BeginInsert(bool append) {
    CheckBrowseMode();
    CheckCanModify();
    emit BeforeInsert();
    emit BeforeScroll();
    appending_ = append || IsEmpty();
    bof_ = IsEmpty();
    eof_ = appending_;
    original_ = std::exchange(current_, BlankRecord());
    ++edits_;
    SetState(dsInsert);
    NotifyChanged(false);
    try {
        emit OnNewRecord();
    } catch (...) {
        EndEdit(original_.Id);
        throw;
    }
    modified_ = false;
    emit AfterInsert();
    emit AfterScroll();
}

void TDataSet::Post() {
    UpdateRecord();
    ForEachLink([](TDataLink& link) { link.CheckBrowseMode(); });
    emit BeforePost();
    if (!Editing())  // A handler has cancelled the record.
        return;
    TBookmark record;
    UseStorage(&TDataSet::OnPostError, [&] { record = StoreCurrent(); });
    EndEdit(record);
    emit Changed(TDataEvent::Posted, record);
    emit AfterPost();
}

qint64 TDataSet::StoreCurrent() {
    if (state_ == dsInsert)
        return InsertRecord(current_, appending_ ? std::nullopt : std::optional(Position()));
    // The change may take the record out of the filter, and its neighbour is then wanted.
    if (filtered_)
        lastPosition_ = Position();
    return UpdateStoredRecord(original_, current_);
}

void TDataSet::UseStorage(void (TDataSet::*onError)(const QString&), const std::function<void()>& operation) {
    try {
        operation();
    } catch (const EDatabaseError& error) {
        emit(this->*onError)(error.Message());
        throw;
    }
}

void TDataSet::Cancel() {
    if (!Editing())
        return;
    emit BeforeCancel();
    const bool inserting = state_ == dsInsert;
    if (inserting)
        emit BeforeScroll();
    // A record that was to be appended leaves the last one current.
    if (inserting && appending_)
        lastPosition_ = Position();
    EndEdit(inserting && appending_ ? TBookmark() : original_.Id);
    emit AfterCancel();
    if (inserting)
        emit AfterScroll();
}

void TDataSet::EndEdit(TBookmark wanted) {
    // The state changes first: should reading fail now, a record that is stored must not be posted a second time.
    state_ = dsBrowse;
    modified_ = false;
    Settle(wanted);
    SetState(dsBrowse);
    NotifyChanged(false);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == dsInsert)
        return Cancel();
    if (IsEmpty())
        throw EDatabaseError("Cannot perform this operation on an empty dataset");
    CheckCanModify();
    ForEachLink([](TDataLink& link) { link.CheckBrowseMode(); });
    emit BeforeDelete();
    emit BeforeScroll();
    lastPosition_ = Position();
    UseStorage(&TDataSet::OnDeleteError, [this] { DeleteRecord(*current_.Id); });
    EndEdit({});
    emit Changed(TDataEvent::Deleted);
    emit AfterDelete();
    emit AfterScroll();
}

// Links

void TDataSet::ForEachLink(const std::function<void(TDataLink&)>& action) {
    for (TDataSource* source : QList(sources_)) {
        if (sources_.contains(source))
            source->ForEachLink(action);
    }
}

void TDataSet::Notify(const std::function<void(TDataLink&)>& action) {
    if (ControlsDisabled()) {
        missedChange_ = true;
        return;
    }
    ForEachLink([&](TDataLink& link) {
        if (link.Active())
            action(link);
    });
}

void TDataSet::NotifyChanged(bool jumped) {
    Notify([jumped](TDataLink& link) {
        link.FollowChange(jumped);
        link.DataSetChanged();
    });
}

void TDataSet::LayoutChanged() {
    missedLayout_ = ControlsDisabled();
    Notify([](TDataLink& link) { link.LayoutChanged(); });
}

void TDataSet::SetState(TDataSetState state) {
    state_ = state;
    ForEachLink([](TDataLink& link) { link.UpdateState(); });
}

void TDataSet::EnableControls() {
    if (--disableCount_ > 0)
        return;
    SetState(state_);
    if (std::exchange(missedChange_, false))
        NotifyChanged(true);
    if (missedLayout_)
        LayoutChanged();
}

TControlsDisabled::TControlsDisabled(TDataSet& dataSet) : dataSet_(dataSet), exceptions_(std::uncaught_exceptions()) {
    ++dataSet_.disableCount_;
}

TControlsDisabled::~TControlsDisabled() noexcept(false) {
    const bool unwinding = std::uncaught_exceptions() > exceptions_;
    try {
        dataSet_.EnableControls();
    } catch (...) {
        // The failure that is already on its way is the one to report.
        if (!unwinding)
            throw;
    }
}

TRecordView::TRecordView(TDataSet& dataSet, const TRecord* record)
    : dataSet_(dataSet), previous_(std::exchange(dataSet.view_, record)) {}

TRecordView::~TRecordView() {
    dataSet_.view_ = previous_;
}
