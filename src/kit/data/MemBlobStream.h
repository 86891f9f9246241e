// A stream over one blob field of the current record. What is written stands in the field at once, so that whoever
// reads the field meanwhile sees it; the field's links hear of the change when the stream is closed. Once the record it
// was opened for has left the edit, the stream writes nothing more.
#pragma once

#include <QBuffer>
#include <QPointer>

#include "platform/data/Field.h"

namespace kit {

class TKitMemoryData;

class TMemBlobStream : public QBuffer {
public:
    // Write-only truncates. Throws for a writing mode unless the field can be written now.
    TMemBlobStream(TKitMemoryData& table, TField& field, OpenMode mode);
    ~TMemBlobStream() override;

    void close() override;

protected:
    // Fails when the record has left the edit, or the field refuses the value.
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool InItsEdit() const;

    // Either may go before the stream: a table that is closed takes its default fields with it.
    QPointer<TKitMemoryData> table_;
    QPointer<TField> field_;
    quint64 edit_ = 0;
};

}  // namespace kit
