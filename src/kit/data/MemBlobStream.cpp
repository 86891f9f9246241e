#include "kit/data/MemBlobStream.h"

#include <algorithm>
#include <cstring>

#include "kit/data/KitMemoryData.h"

namespace kit {

namespace {

// A memo that was set as a text holds a string, of whose bytes a stream is made.
QByteArray BytesOf(const QVariant& value, const TField& field) {
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : field.AsBytes();
}

}  // namespace

TMemBlobStream::TMemBlobStream(TKitMemoryData& table, TField& field, OpenMode mode) : table_(&table), field_(&field) {
    if (mode & WriteOnly) {
        table.StoreFieldValue(field, mode & ReadOnly ? field.AsBytes() : QByteArray());
        edit_ = table.EditNumber();
    } else {
        copy_ = field.AsBytes();
    }
    // Another stream may change the text between two reads.
    open(mode | Unbuffered);
}

TMemBlobStream::~TMemBlobStream() {
    try {
        TMemBlobStream::close();
    } catch (const Exception&) {
        // A link that has failed to follow the change; a destructor has nobody to tell.
    }
}

void TMemBlobStream::close() {
    const bool written = isWritable();
    QIODevice::close();
    // After a post or a cancel the field shows another text, of which its links have heard already.
    if (written && InItsEdit())
        table_->FieldChanged(*field_);
}

qint64 TMemBlobStream::size() const {
    try {
        return Text().size();
    } catch (const Exception&) {
        return 0;
    }
}

bool TMemBlobStream::InItsEdit() const {
    return table_ && field_ && table_->EditNumber() == edit_;
}

void TMemBlobStream::CheckItsEdit() const {
    if (!InItsEdit())
        throw EDatabaseError("Blob stream's record is no longer in edit mode");
}

QByteArray TMemBlobStream::Text() const {
    if (!isWritable())
        return copy_;
    CheckItsEdit();
    return BytesOf(table_->EditedValue(*field_), *field_);
}

qint64 TMemBlobStream::readData(char* data, qint64 length) try {
    const QByteArray text = Text();
    const qint64 count = std::clamp(text.size() - pos(), qint64(0), length);
    std::memcpy(data, text.constData() + pos(), size_t(count));
    return count;
} catch (const Exception& error) {
    setErrorString(error.Message());
    return -1;
}

qint64 TMemBlobStream::writeData(const char* data, qint64 length) try {
    CheckItsEdit();
    // The field lets go of its text, so that the bytes go into it in place, and takes it back checked.
    QVariant& value = table_->EditedValue(*field_);
    QByteArray text = BytesOf(value, *field_);
    value.clear();
    const qint64 at = pos();
    const qsizetype before = text.size();
    const QByteArray overwritten = text.mid(at, length);
    text.resize(std::max(before, at + length), '\0');
    std::memcpy(text.data() + at, data, size_t(length));
    try {
        table_->StoreFieldValue(*field_, text);
    } catch (const Exception&) {
        std::memcpy(text.data() + at, overwritten.constData(), size_t(overwritten.size()));
        text.resize(before);
        table_->EditedValue(*field_) = text.isEmpty() ? QVariant() : QVariant(text);
        throw;
    }
    return length;
} catch (const Exception& error) {
    setErrorString(error.Message());
    return -1;
}

}  // namespace kit
