// The text with which a cell's editor starts, and the way from the text that it ends with back to the field.
#pragma once

#include <QPointer>
#include <QVariant>

#include "platform/data/Field.h"

namespace grid {

class TColumn;

struct TCellEdit {
    QString text;
    // Of a lookup cell: tells apart the records of its list that read alike.
    QVariant key;

    bool operator==(const TCellEdit&) const = default;
};

// What a pending edit began with. It goes by the field, as columns may be moved, deleted or bound anew meanwhile.
struct TEditOrigin {
    QPointer<TField> field;
    TCellEdit edit;
};

// Of the current record.
TCellEdit CellEditOf(const TColumn& column);
QString EditMaskOf(const TColumn& column);
// The greatest length of the text, 0 for any.
int EditLimitOf(const TColumn& column);
bool AcceptsKey(const TColumn& column, QChar key);

// A text that the column's list lacks goes to OnNotInList first. If it is then still lacking, a key column is cleared
// and a lookup keeps its key.
void WriteCellEdit(TColumn& column, const TCellEdit& edit);

}  // namespace grid
