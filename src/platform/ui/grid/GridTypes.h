// The small value types in which the grids speak of cells, options and scrolling.
#pragma once

#include <QFlags>

#include "platform/core/Exception.h"

class EInvalidGridOperation : public Exception {
public:
    using Exception::Exception;
};

// A cell, counted from 0 with the fixed cells included. An index of -1 means "outside the grid".
struct TGridCoord {
    int col = -1;
    int row = -1;

    bool IsValid() const { return col >= 0 && row >= 0; }
    bool operator==(const TGridCoord&) const = default;
};

enum class TGridOption {
    FixedVertLines = 1 << 0,
    FixedHorzLines = 1 << 1,
    VertLines = 1 << 2,
    HorzLines = 1 << 3,
    DrawFocusSelected = 1 << 4,  // the focused cell is drawn in the selection colours too
    RowSizing = 1 << 5,
    ColSizing = 1 << 6,
    LiveColSizing = 1 << 7,  // the column itself follows the mouse, not a trace line
    ColMoving = 1 << 8,
    Editing = 1 << 9,
    AlwaysShowEditor = 1 << 10,
    Tabs = 1 << 11,
    RowSelect = 1 << 12,
};
using TGridOptions = QFlags<TGridOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

enum class TCellState { Selected = 1, Focused = 2, Fixed = 4 };
using TGridDrawState = QFlags<TCellState>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

// What the pressed mouse button is doing.
enum class TGridState { Normal, Selecting, RowSizing, ColSizing, ColMoving };

// What the user did to a scroll bar. A drag is a series of ThumbTrack ended by one ThumbPosition.
enum class TScrollCode { LineUp, LineDown, PageUp, PageDown, Top, Bottom, ThumbTrack, ThumbPosition };
