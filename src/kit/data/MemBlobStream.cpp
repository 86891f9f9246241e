#include "kit/data/MemBlobStream.h"

#include "kit/data/KitMemoryData.h"

namespace kit {

TMemBlobStream::TMemBlobStream(TKitMemoryData& table, TField& field, OpenMode mode) : table_(&table), field_(&field) {
    if (mode & ReadOnly)
        setData(field.AsBytes());
    if (mode & WriteOnly) {
        table.StoreFieldValue(field, data());
        edit_ = table.EditNumber();
    }
    open(mode);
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
    QBuffer::close();
    // After a post or a cancel the field shows another text, of which its links have heard already.
    if (written && InItsEdit())
        table_->FieldChanged(*field_);
}

bool TMemBlobStream::InItsEdit() const {
    return table_ && field_ && table_->EditNumber() == edit_;
}

qint64 TMemBlobStream::writeData(const char* data, qint64 length) {
    if (!InItsEdit()) {
        setErrorString("Blob stream's record is no longer in edit mode");
        return -1;
    }
    const qint64 written = QBuffer::writeData(data, length);
    try {
        table_->StoreFieldValue(*field_, buffer());
    } catch (const Exception& error) {
        setErrorString(error.Message());
        return -1;
    }
    return written;
}

}  // namespace kit
