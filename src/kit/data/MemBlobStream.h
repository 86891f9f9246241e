// A stream over one blob field of the record in edit, or over a copy of the field's text for reading only. What is
// written stands in the field at once, so that whoever reads the field meanwhile sees it, and the streams on one field
// share its text; the field's links hear of the change when the stream is closed. Once the record it was opened for
// has left the edit, the stream neither reads nor writes.
#pragma once

#include <QIODevice>
#include <QPointer>

#include "platform/data/Field.h"

namespace kit {

class TKitMemoryData;

class TMemBlobStream : public QIODevice {
public:
    // Write-only truncates. Throws for a writing mode unless the field can be written now.
    TMemBlobStream(TKitMemoryData& table, TField& field, OpenMode mode);
    ~TMemBlobStream() override;

    void close() override;
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 length) override;
    // Fails when the record has left the edit, or the field refuses the value.
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool InItsEdit() const;
    void CheckItsEdit() const;
    // The text to read: the field's in the edit, or the copy. Throws when the edit is over.
    QByteArray Text() const;

    // Either may go before the stream: a table that is closed takes its default fields with it.
    QPointer<TKitMemoryData> table_;
    QPointer<TField> field_;
    quint64 edit_ = 0;
    QByteArray copy_;
};

}  // namespace kit
