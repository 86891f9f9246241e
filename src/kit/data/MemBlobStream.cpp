#include "kit/data/MemBlobStream.h"

#include "kit/data/KitMemoryData.h"

namespace kit {

TMemBlobStream::TMemBlobStream(TKitMemoryData& table, TField& field, OpenMode mode) : table_(table), field_(field) {
    if (mode & ReadOnly)
        setData(field.AsBytes());
    if (mode & WriteOnly)
        table_.StoreFieldValue(field_, data());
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
    if (written && table_.Editing())
        table_.FieldChanged(field_);
}

qint64 TMemBlobStream::writeData(const char* data, qint64 length) {
    const qint64 written = QBuffer::writeData(data, length);
    try {
        table_.StoreFieldValue(field_, buffer());
    } catch (const Exception& error) {
        setErrorString(error.Message());
        return -1;
    }
    return written;
}

}  // namespace kit
