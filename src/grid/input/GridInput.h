// Everything that answers the user in a data grid. The grid owns it and passes its events on.
#pragma once

#include "grid/input/CellHints.h"
#include "grid/input/DragAndDrop.h"
#include "grid/input/GridKeyboard.h"
#include "grid/input/GridMouse.h"
#include "grid/input/IncrementalSearch.h"
#include "grid/input/RecordRange.h"

namespace grid {

struct TGridInput {
    explicit TGridInput(TCustomDataGrid& grid);

    TIncrementalSearch Search;
    // Shared, so that Shift and a key go on with the run that the mouse has begun.
    TRecordRange Range;
    TGridKeyboard Keyboard;
    TGridMouse Mouse;
    TCellHints Hints;
    TDragAndDrop DragAndDrop;
};

}  // namespace grid
