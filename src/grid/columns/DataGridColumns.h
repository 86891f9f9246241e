// The columns of a data grid, in the order in which it shows them. It owns them and passes their changes on.
#pragma once

#include <memory>
#include <vector>

#include "grid/Batch.h"
#include "grid/columns/Column.h"

namespace grid {

enum class TColumnsState { Default, Customized };

class TDataGridColumns {
public:
    explicit TDataGridColumns(TCustomDataGrid* grid = nullptr) : grid_(grid) {}
    virtual ~TDataGridColumns() = default;
    Q_DISABLE_COPY_MOVE(TDataGridColumns)

    TCustomDataGrid* Grid() const { return grid_; }
    TColumnsState State() const;

    int Count() const { return int(items_.size()); }
    bool Holds(int index) const { return index >= 0 && index < Count(); }
    TColumn& operator[](int index) const { return *items_.at(index); }
    // -1 for a column that is not, or no longer, here.
    int IndexOf(const TColumn* column) const;
    TColumnsList Items() const;
    TColumnsList Visible() const;
    // In the order of their sort indexes.
    TColumnsList SortMarked() const;

    // The first column that is added drives a grid's default columns out.
    TColumn& Add();
    TColumn& Add(const QString& fieldName);
    // For the layout, which drops a default column that shows no field of the grid.
    TColumn& AddDefaultColumn();
    void Delete(int index);
    void Clear();
    void Move(int from, int to);
    void Assign(const TDataGridColumns& source);

    // Changes between the two are passed on as one. Use TColumnsBatch.
    void BeginUpdate();
    void EndUpdate();
    // A column has changed. Nearly anything about it may alter a width, a title's height or a tab stop, and a layout
    // costs less than the repaint that follows, so the grid is laid out.
    void Update();

    // Brings the default columns into line with the fields that the grid shows, keeping those that are there already.
    // Without fields one empty column remains.
    void MirrorFields(const QList<TField*>& fields);
    // Has every column look its field up again.
    void Rebind();
    void UpdateFooterTotals();
    // Scales the widths, and the fonts that the columns set themselves, by `multiplier` / `divisor`.
    void ChangeScale(int multiplier, int divisor);

protected:
    virtual std::unique_ptr<TColumn> CreateColumn();

private:
    TColumn& Append(bool stored);

    TCustomDataGrid* grid_;
    std::vector<std::unique_ptr<TColumn>> items_;
};

using TColumnsBatch = TBatch<TDataGridColumns, &TDataGridColumns::BeginUpdate, &TDataGridColumns::EndUpdate>;

}  // namespace grid
