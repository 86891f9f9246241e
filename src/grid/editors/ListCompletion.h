// What typing and deleting make of the text of a cell whose values come from a pick list or a lookup.
#pragma once

#include <optional>

#include "grid/columns/CellEditing.h"

namespace grid {

// The editor's text, taken apart at its selection.
struct TSplitText {
    QString before;
    QString selected;
    QString after;
};

// The editor's next contents. What stands behind the caret is selected when it has been completed from the list.
struct TTextChange {
    TCellEdit edit;
    int caret = 0;
    bool completed = false;
};

// The cell can only hold what its list offers, unless the column has OnNotInList.
bool IsBoundToList(const TColumn& column);

// A typed text replaces all from the selection on, a pasted one only the selection; the first entry of the list that
// starts with the result completes it. Nothing when there is no such entry and the column has no OnNotInList.
std::optional<TTextChange> CompleteInput(const TColumn& column, const TSplitText& text, const QString& input,
                                         bool pasted);

// The text with the key of the lookup record that reads so, if there is one.
TCellEdit EditForText(const TColumn& column, const QString& text);

}  // namespace grid
