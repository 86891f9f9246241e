// A stream over one blob field of the current record. What was written reaches the field when the stream is closed.
#pragma once

#include <QBuffer>

#include "platform/data/Field.h"

namespace kit {

class TMemBlobStream : public QBuffer {
public:
    // Write-only truncates. Throws for a writing mode unless the field can be written now.
    TMemBlobStream(TField& field, OpenMode mode);
    // Closes the stream, but cannot report a value that the field refuses: call close to hear of it.
    ~TMemBlobStream() override;

    void close() override;

private:
    TField& field_;
};

}  // namespace kit
