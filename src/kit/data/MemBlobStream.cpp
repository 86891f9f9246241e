#include "kit/data/MemBlobStream.h"

namespace kit {

TMemBlobStream::TMemBlobStream(TField& field, OpenMode mode) : field_(field) {
    if (mode & ReadOnly)
        setData(field.AsBytes());
    if (mode & WriteOnly)
        field.SetValue(data());
    open(mode);
}

TMemBlobStream::~TMemBlobStream() {
    try {
        TMemBlobStream::close();
    } catch (const Exception&) {
        // The record has left the edit, or the field has refused the value; a destructor has nobody to tell.
    }
}

void TMemBlobStream::close() {
    const bool written = isWritable();
    QBuffer::close();
    if (written)
        field_.SetValue(data());
}

}  // namespace kit
