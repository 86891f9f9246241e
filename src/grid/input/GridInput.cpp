#include "grid/input/GridInput.h"

#include "grid/DataGrid.h"

namespace grid {

TGridInput::TGridInput(TCustomDataGrid& grid)
    : Search(grid), Range(grid), Keyboard(grid, Search, Range), Mouse(grid, Range), Hints(grid), DragAndDrop(grid) {
    grid.setAttribute(Qt::WA_InputMethodEnabled);
    QObject::connect(&grid, &TCustomGrid::OnKeyUp, &Hints, [this](int key) { Mouse.Titles().KeyUp(key); });
    QObject::connect(&grid, &TCustomGrid::OnExit, &Hints, [this] { Search.Stop(); });
}

}  // namespace grid
