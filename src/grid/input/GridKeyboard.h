// What the keys do in a data grid: searching, the clipboard, moving, selecting, inserting and deleting. Each function
// returns true when it has used the key; what is left goes to the editor, or to the window.
#pragma once

#include <optional>

#include <QKeyCombination>

#include "grid/DataGridTypes.h"

class QInputMethodEvent;

namespace grid {

class TCustomDataGrid;
class TIncrementalSearch;
class TRecordRange;

class TGridKeyboard {
public:
    TGridKeyboard(TCustomDataGrid& grid, TIncrementalSearch& search, TRecordRange& range)
        : grid_(grid), search_(search), range_(range) {}

    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool KeyPress(QChar key);
    void Compose(QInputMethodEvent& event);
    // The keys that go before the window's shortcuts.
    bool Wants(int key, Qt::KeyboardModifiers modifiers) const;
    // Whether a typed character belongs to the incremental search, not to the editor.
    bool TypingSearches() const;

private:
    bool SearchKey(QKeyCombination keys);
    std::optional<TDataGridEditAction> ActionFor(QKeyCombination keys) const;
    bool Navigate(int key, bool control, bool shift);
    // How many records the key moves by; nothing for a key that stays in its record.
    std::optional<int> RecordDistance(int key, bool control) const;
    bool Tab(bool forward);
    bool Escape();
    bool Insert();
    bool DeleteRecords();
    bool ClearSteppedCell();
    // The current column when it holds check boxes or images that the keys may change.
    TColumn* SteppedColumn() const;

    TCustomDataGrid& grid_;
    TIncrementalSearch& search_;
    TRecordRange& range_;
    // Of the last key, for the character that follows it.
    bool shift_ = false;
};

}  // namespace grid
