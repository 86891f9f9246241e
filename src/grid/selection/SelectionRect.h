// A selected block of cells, held by two opposite corners: where it was begun, and where it now ends.
#pragma once

#include "grid/DataGridTypes.h"
#include "platform/data/DataTypes.h"

class TDataSet;

namespace grid {

class TCustomDataGrid;

class TDataGridSelectionRect {
public:
    explicit TDataGridSelectionRect(TCustomDataGrid& grid) : grid_(grid) {}
    Q_DISABLE_COPY_MOVE(TDataGridSelectionRect)

    // Begins a block at a cell, or with `add` extends it there. A single cell is no selection, but stays the anchor.
    void Select(int dataCol, const TBookmark& record, bool add);
    void Clear();
    bool HasAnchor() const { return anchor_.col >= 0; }

    // These throw an Exception while the grid's link is not active.
    bool DataCellSelected(int dataCol, const TBookmark& record) const;
    TBookmark TopRow() const;
    TBookmark BottomRow() const;
    int LeftCol() const;
    int RightCol() const;
    // The visible columns from LeftCol to RightCol.
    TColumnsList VisibleColumns() const;

private:
    struct TCorner {
        int col = -1;
        TBookmark record;

        bool operator==(const TCorner&) const = default;
    };

    // The top left and the bottom right corner.
    std::pair<TCorner, TCorner> Bounds() const;

    TCustomDataGrid& grid_;
    TCorner anchor_;
    TCorner shift_;
};

}  // namespace grid
