#include "platform/ui/grid/GridNavigation.h"

#include <algorithm>

int ScrollTarget(const TGridAxis& axis, TScrollCode code, int position, int extent) {
    switch (code) {
    case TScrollCode::LineUp:
        return axis.Step(axis.First(), -1);
    case TScrollCode::LineDown:
        return axis.Step(axis.Step(axis.First(), 0), 1);
    case TScrollCode::PageUp:
        return axis.FirstEndingAt(axis.First() - 1, extent);
    case TScrollCode::PageDown:
        return axis.Step(axis.First(), std::max(axis.FullyVisibleCount(extent), 1));
    default:
        return position;
    }
}

std::optional<TGridCoord> TGridNavigation::Target(TGridCoord from, int key, bool control) const {
    const int pageCols = std::max(cols.FullyVisibleCount(client.width()), 1);
    const int pageRows = std::max(rows.FullyVisibleCount(client.height()), 1);
    const auto moved = [&](int across, int down) {
        return TGridCoord{rowSelect ? from.col : cols.Step(from.col, across), rows.Step(from.row, down)};
    };
    switch (key) {
    case Qt::Key_Left:
        return moved(control ? -pageCols : -1, 0);
    case Qt::Key_Right:
        return moved(control ? pageCols : 1, 0);
    case Qt::Key_Up:
        return moved(0, -1);
    case Qt::Key_Down:
        return moved(0, 1);
    case Qt::Key_PageUp:
        return moved(0, control ? rows.First() - from.row : -pageRows);
    case Qt::Key_PageDown:
        return moved(0, control ? rows.First() + pageRows - 1 - from.row : pageRows);
    case Qt::Key_Home:
        return moved(-cols.Count(), control || rowSelect ? -rows.Count() : 0);
    case Qt::Key_End:
        return moved(cols.Count(), control || rowSelect ? rows.Count() : 0);
    default:
        return std::nullopt;
    }
}

TGridCoord TGridNavigation::TabTarget(TGridCoord from, bool forward, const std::function<bool(int)>& isStop) const {
    // Steps an index round its scrolling items; true when it came round.
    const auto advance = [forward](const TGridAxis& axis, int& index) {
        index += forward ? 1 : -1;
        const bool outside = index < axis.FixedCount() || index >= axis.Count();
        if (outside)
            index = forward ? axis.FixedCount() : axis.Count() - 1;
        return outside;
    };
    TGridCoord cell = from;
    for (int tried = cols.FixedCount(); tried < cols.Count(); ++tried) {
        if (advance(cols, cell.col))
            advance(rows, cell.row);
        if (!cols.IsHidden(cell.col) && isStop(cell.col))
            return cell;
    }
    return from;
}
