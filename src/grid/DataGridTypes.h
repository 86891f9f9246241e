// The option sets of the data grid, and the little that its painter must know of what the user is doing.
#pragma once

#include <optional>

#include <QFlags>
#include <QList>
#include <QString>

namespace grid {

class TColumn;

// Does not own its columns.
using TColumnsList = QList<TColumn*>;

enum TDataGridExtraOption {
    dghFixed3D = 1 << 0,
    dghFrozen3D = 1 << 1,
    dghFooter3D = 1 << 2,
    dghData3D = 1 << 3,
    dghResizeWholeRightPart = 1 << 4,
    dghHighlightFocus = 1 << 5,
    dghClearSelection = 1 << 6,
    dghFitRowHeightToText = 1 << 7,
    dghAutoSortMarking = 1 << 8,
    dghMultiSortMarking = 1 << 9,
    dghEnterAsTab = 1 << 10,
    dghTraceColSizing = 1 << 11,
    dghIncSearch = 1 << 12,
    dghPreferIncSearch = 1 << 13,
    dghRowHighlight = 1 << 14,
};
using TDataGridExtraOptions = QFlags<TDataGridExtraOption>;

enum TDataGridAllowedOperation { alopInsert = 1, alopUpdate = 2, alopDelete = 4, alopAppend = 8 };
using TDataGridAllowedOperations = QFlags<TDataGridAllowedOperation>;

enum TDataGridSelectionType { gstNon = 1, gstRecordBookmarks = 2, gstRectangle = 4, gstColumns = 8, gstAll = 16 };
using TDataGridAllowedSelections = QFlags<TDataGridSelectionType>;

enum TDataGridEditAction { geaCut = 1, geaCopy = 2, geaPaste = 4, geaDelete = 8, geaSelectAll = 16 };
using TDataGridEditActions = QFlags<TDataGridEditAction>;

Q_DECLARE_OPERATORS_FOR_FLAGS(TDataGridExtraOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDataGridAllowedOperations)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDataGridAllowedSelections)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDataGridEditActions)

enum TDragMode { dmManual, dmAutomatic };

// What a cell's editor tells the input method about the text that it expects.
using TImeMode = Qt::InputMethodHints;
inline constexpr TImeMode imDontCare = Qt::ImhNone;

// Written by the mouse and key handling, which also repaints what it changes.
struct TInteraction {
    // The data column whose title button is drawn down, or -1.
    int downTitle = -1;
    // The prefix found so far, while an incremental search runs.
    std::optional<QString> searchText;
};

}  // namespace grid
