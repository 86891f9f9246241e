// Where the keys and the scroll bars lead in a plain grid.
#pragma once

#include <functional>
#include <optional>

#include <QSize>

#include "platform/ui/grid/GridAxis.h"
#include "platform/ui/grid/GridTypes.h"

// The first scrolling item after a use of the axis's scroll bar, whose positions are the items' indexes.
int ScrollTarget(const TGridAxis& axis, TScrollCode code, int position, int extent);

struct TGridNavigation {
    const TGridAxis& cols;
    const TGridAxis& rows;
    QSize client;
    bool rowSelect = false;

    // Empty for a key that does not move; at an edge of the grid the cell itself.
    std::optional<TGridCoord> Target(TGridCoord from, int key, bool control) const;
    // Row by row and round from the last cell to the first; the cell itself when no other column is a stop.
    TGridCoord TabTarget(TGridCoord from, bool forward, const std::function<bool(int col)>& isStop) const;
};
