// Lays a data grid out: gives it a raw column for each column and a raw row for each record in view, measures rows and
// titles, fits the widths, and batches all this so that many changes cost one layout. The grid owns it.
//
// Raw rows run: the title row, the data rows, and with footers a spacer and the footer rows.
#pragma once

#include <QRect>
#include <QTimer>

#include "grid/DataGridTypes.h"
#include "grid/layout/HeadTree.h"
#include "grid/layout/RowMetrics.h"

namespace grid {

class TCustomDataGrid;

// The grid's properties that only the layout reads.
struct TGridShape {
    int rowHeight = 0;
    int rowLines = 0;
    int titleHeight = 0;
    int titleLines = 0;
    int vTitleMargin = 10;
    int footerRowCount = 0;
    int frozenCols = 0;
    int minAutoFitWidth = 0;
    bool useMultiTitle = false;
    bool autoFitColWidths = false;
};

enum class TRowKind { Title, Data, Spacer, Footer };

class TGridLayout {
public:
    explicit TGridLayout(TCustomDataGrid& grid);
    Q_DISABLE_COPY_MOVE(TGridLayout)

    int LayoutLock() const { return layoutLock_; }
    int UpdateLock() const { return updateLock_; }
    void Begin();
    void End();
    void Cancel();
    void BeginUpdate() { ++updateLock_; }
    void EndUpdate();
    // Lays out now, or at the end of the batch that is open.
    void Changed();
    void Defer() { deferred_.start(); }

    // What the grid passes on.
    void Resized();
    // The program has set a width; under fitting it becomes the column's share.
    void WidthSet(TColumn& column, int before);
    // Lets go of the columns at once, as the next layout may be far off.
    void ColumnsRemoved();
    // The columns take over the raw widths, which the user has changed.
    void RawWidthsChanged();
    void RowSized();
    void SetAutoFit(bool fit);
    void DefineFieldMap();
    void SetColumnAttributes();
    void UpdateRowCount();
    // Moves off a hidden column, and has the editor follow its cell unless the user has typed into it. Text typed for
    // a field that the cell no longer shows is written first.
    void RefreshCurrentCell();

    TRowKind RowKind(int row) const;
    int DataRowCount() const { return dataRows_; }
    int FirstFooterRow() const;
    // The records that have room.
    int PageRows() const { return Room().RecordCapacity(); }

    int TextMargin() const;
    // The standard width and the height of an edit button in a cell.
    int ScrollButtonWidth() const;
    int InCellButtonHeight() const;
    bool CanWrapLines() const { return canWrapLines_; }
    // Titles may take several lines.
    bool WrapsTitles() const;
    // The height that TitleLines and TitleHeight ask for.
    int TitleHeightFull() const;

    // Has no children without multi-level titles.
    const THeadTreeNode& HeadTree() const { return headTree_; }
    // Null without multi-level titles.
    const THeadTreeNode* Leaf(int dataCol) const { return leaves_.value(dataCol); }
    // The column's own title: its cell of the title row, less the bands above it. Empty when out of view.
    QRect TitleRect(int dataCol) const;
    // What a title cell leaves to its column's own caption under the bands.
    QRect LeafBand(int dataCol, QRect cell) const;

private:
    void InternalLayout();
    void BindColumns();
    void CountColumns();
    void MeasureRows();
    void FitWidths();
    int TitleRowHeight();
    int BuildHeadTree();
    int RawWidthOf(const TColumn& column) const;
    int RowLineWidth() const;
    TRowRoom Room() const;

    TCustomDataGrid& grid_;
    int layoutLock_ = 0;
    int updateLock_ = 0;
    // A layout was asked for during an update batch.
    bool missed_ = false;
    QTimer deferred_;
    bool canWrapLines_ = false;
    int dataRows_ = 1;
    // As of the last layout.
    int indicatorOffset_ = 1;
    int spacerRow_ = -1;
    THeadTreeNode headTree_{"Root"};
    QList<THeadTreeNode*> leaves_;
};

// The raw columns that do not scroll when `frozen` visible columns are frozen: hidden ones among and right after them
// are fixed too.
int FixedColumnCount(const QList<bool>& visible, int frozen);

}  // namespace grid
