#include "kit/data/KitMemoryData.h"

#include <algorithm>

#include "kit/data/KitDataUtils.h"
#include "kit/data/MemBlobStream.h"
#include "platform/data/FieldValue.h"
#include "platform/data/FindOutwards.h"

namespace kit {

namespace {

// The types that a record of this table has room for. A database server's exact decimals and time stamps are not
// among them.
bool IsKeptInMemory(TFieldType type) {
    return KindOf(type) != TValueKind::Unsupported && type != ftFMTBcd && type != ftTimeStamp;
}

}  // namespace

void TKitMemoryData::SetCapacity(int capacity) {
    records_.reserve(std::max(capacity, 0));
}

void TKitMemoryData::EmptyTable() {
    if (!Active())
        return;
    CheckBrowseMode();
    FreeRecords();
    Refresh();
}

void TKitMemoryData::SetOnFilterRecord(std::function<bool()> handler) {
    Reselect([&] { onFilterRecord_ = std::move(handler); });
}

std::unique_ptr<QIODevice> TKitMemoryData::CreateBlobStream(TField& field, QIODevice::OpenMode mode) {
    return std::make_unique<TMemBlobStream>(*this, field, mode);
}

bool TKitMemoryData::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) {
    emit BeforeScroll();
    const bool found = DataSetLocateThrough(*this, keyFields, keyValues, options);
    if (found) {
        Refresh();
        emit AfterScroll();
    }
    return found;
}

bool TKitMemoryData::BookmarkValid(const TBookmark& bookmark) {
    return Active() && bookmark > NoId && bookmark <= lastId_;
}

int TKitMemoryData::CompareBookmarks(const TBookmark& first, const TBookmark& second) {
    return int(first > second) - int(first < second);
}

void TKitMemoryData::OpenStorage() {
    if (DefaultFields()) {
        for (const TFieldDef& def : FieldDefs)
            AddField(def);
    }
    for (const TField* field : Fields()) {
        if (field->FieldKind() == fkData && !IsKeptInMemory(field->DataType()))
            throw EDatabaseError(QString("Field '%1' is of an unknown type").arg(field->DisplayName()));
    }
}

void TKitMemoryData::CloseStorage() {
    FreeRecords();
    nextAutoInc_ = 1;
}

void TKitMemoryData::FreeRecords() {
    records_.clear();
    lastId_ = NoId;
}

std::optional<TRecord> TKitMemoryData::RecordAt(int position) {
    if (position >= StoredCount())
        return {};
    return records_[recent_ = position];
}

std::optional<TRecord> TKitMemoryData::RecordWithId(qint64 id) {
    const int position = PositionOf(id);
    return position < 0 ? std::nullopt : RecordAt(position);
}

int TKitMemoryData::PositionOf(qint64 id) {
    return FindOutwards(StoredCount(), recent_, [&](int position) { return records_[position].Id == id; });
}

qint64 TKitMemoryData::InsertRecord(const TRecord& record, std::optional<int> position) {
    recent_ = position.value_or(StoredCount());
    TRecord& stored = *records_.insert(records_.begin() + recent_, record);
    stored.Id = ++lastId_;
    bool numbered = false;
    for (const TField* field : Fields()) {
        if (field->FieldKind() == fkData && field->DataType() == ftAutoInc) {
            stored.Values[field->Slot()] = nextAutoInc_;
            numbered = true;
        }
    }
    nextAutoInc_ += numbered;
    return lastId_;
}

qint64 TKitMemoryData::UpdateStoredRecord(const TRecord& /*before*/, const TRecord& after) {
    records_[PositionOf(*after.Id)] = after;
    return *after.Id;
}

void TKitMemoryData::DeleteRecord(qint64 id) {
    records_.erase(records_.begin() + PositionOf(id));
    if (records_.empty())
        FreeRecords();
}

bool TKitMemoryData::AcceptsRecord() {
    return !Filtered() || !onFilterRecord_ || onFilterRecord_();
}

QVariant TKitMemoryData::StoredForm(const TField& field, QVariant value) const {
    // A value is cut to the size of its field, and an empty one is null.
    const qsizetype limit = field.Size() > 0 && !field.IsBlob() ? field.Size() : -1;
    const auto fitted = [limit](const auto& text) {
        return text.isEmpty() ? QVariant() : QVariant(text.mid(0, limit));
    };
    if (value.typeId() == QMetaType::QString)
        return fitted(value.toString());
    return value.typeId() == QMetaType::QByteArray ? fitted(value.toByteArray()) : value;
}

}  // namespace kit
