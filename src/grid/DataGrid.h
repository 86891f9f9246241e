// The grid that shows a data set in columns. It is only the front: the columns, the layout, the painter, the selection,
// the sums and the input are objects of their own, which it owns and connects.
//
// A new grid is loading: it takes its properties and columns as they are given and lays nothing out. Loading ends with
// Loaded(), at the latest when the grid is first shown.
#pragma once

#include <functional>
#include <memory>

#include <QPixmap>
#include <QPointer>

#include "grid/DataGridEvents.h"
#include "grid/DataGridScrollBar.h"
#include "grid/GridLook.h"
#include "grid/columns/CellEditing.h"
#include "grid/columns/ColumnDefValues.h"
#include "grid/columns/DataGridColumns.h"
#include "grid/layout/GridLayout.h"
#include "grid/selection/DataGridSelection.h"
#include "grid/sums/DataGridSumList.h"
#include "platform/ui/grid/RecordGrid.h"

namespace grid {

class TDataGridInplaceEdit;
struct TGridInput;

class TCustomDataGrid : public TRecordGrid {
    Q_OBJECT
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

public:
    explicit TCustomDataGrid(QWidget* parent = nullptr);
    ~TCustomDataGrid() override;

    bool IsLoading() const { return loading_; }
    void Loaded();

    void SetDataSource(TDataSource* source) override;
    // Open or closed; null when there is none.
    TDataSet* DataSet() const;
    TField* ColumnField(int dataCol) const override;

    TDataGridColumns& Columns() const;
    TColumnDefValues& ColumnDefValues() { return columnDefValues_; }
    TColumnsList VisibleColumns() const { return Columns().Visible(); }
    TColumnsList SortMarkedColumns() const { return Columns().SortMarked(); }
    // Null for an index that is no column.
    TColumn* ColumnAt(int dataCol) const { return Columns().Holds(dataCol) ? &Columns()[dataCol] : nullptr; }
    TColumn* SelectedColumn() const { return ColumnAt(SelectedIndex()); }
    TDataGridSumList& SumList() { return sumList_; }
    // Footers get back the totals that the copy takes from them.
    void SetSumList(const TDataGridSumList& source);
    TDataGridScrollBar& HorzScrollBar() { return horzScrollBar_; }
    TDataGridScrollBar& VertScrollBar() { return vertScrollBar_; }

    void SetOptions(TDBGridOptions options) override;
    void SetReadOnly(bool readOnly);
    TDataGridExtraOptions ExtraOptions() const { return extraOptions_; }
    void SetExtraOptions(TDataGridExtraOptions options);
    bool Has(TDBGridOption option) const { return Options().testFlag(option); }
    bool Has(TDataGridExtraOption option) const { return extraOptions_.testFlag(option); }
    TDataGridAllowedOperations AllowedOperations() const { return allowedOperations_; }
    void SetAllowedOperations(TDataGridAllowedOperations operations) { allowedOperations_ = operations; }
    // The clipboard operations that the keyboard offers.
    TDataGridEditActions EditActions() const { return editActions_; }
    void SetEditActions(TDataGridEditActions actions) { editActions_ = actions; }

    using TRecordGrid::DeleteQuestion;

    TDataGridSelection& Selection() { return selection_; }
    const TDataGridSelection& Selection() const { return selection_; }
    TDataGridAllowedSelections AllowedSelections() const { return allowedSelections_; }
    void SetAllowedSelections(TDataGridAllowedSelections selections);
    bool CanSelectType(TDataGridSelectionType type) const;
    // What moving on does to the selection: nothing without dghClearSelection.
    void ClearSelection();

    // The look. Until one of the fonts is changed, all three follow the parent's.
    void SetFont(const TFont& font) { *Font() = font; }
    TFont* TitleFont() const { return look_.TitleFont(); }
    void SetTitleFont(const TFont& font) { *TitleFont() = font; }
    TFont* FooterFont() const { return look_.FooterFont(); }
    void SetFooterFont(const TFont& font) { *FooterFont() = font; }
    bool ParentFont() const { return look_.ParentFont(); }
    void SetParentFont(bool follow) { look_.SetParentFont(follow); }
    // Ends ParentColor.
    void SetColor(TColor color);
    TColor FooterColor() const { return look_.FooterColor(); }
    void SetFooterColor(TColor color) { look_.SetFooterColor(color); }
    bool ParentColor() const { return look_.ParentColor(); }
    void SetParentColor(bool follow) { look_.SetParentColor(follow); }
    bool Flat() const { return look_.Flat(); }
    void SetFlat(bool flat) { look_.SetFlat(flat); }
    TBorderStyle BorderStyle() const { return look_.BorderStyle(); }
    void SetBorderStyle(TBorderStyle style) { look_.SetBorderStyle(style); }
    bool Ctl3D() const { return look_.Ctl3D(); }
    void SetCtl3D(bool threeD) { look_.SetCtl3D(threeD); }
    // Without it the cells are left to OnDrawColumnCell and OnDrawFooterCell.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool draw);
    bool DrawMemoText() const { return drawMemoText_; }
    void SetDrawMemoText(bool draw);
    TImageList* TitleImages() const { return titleImages_; }
    void SetTitleImages(TImageList* images);
    void ChangeScale(int multiplier, int divisor);

    // The shape. Heights are so many lines of text plus so many pixels; with both 0 a row holds one line.
    using TRecordGrid::RowHeight;
    using TRecordGrid::SetRowHeight;
    int RowHeight() const { return shape_.rowHeight; }
    void SetRowHeight(int pixels) { Reshape(shape_.rowHeight, std::max(pixels, 0)); }
    int RowLines() const { return shape_.rowLines; }
    void SetRowLines(int lines) { Reshape(shape_.rowLines, std::max(lines, 0)); }
    bool RowSizingAllowed() const { return GridOptions().testFlag(TGridOption::RowSizing); }
    void SetRowSizingAllowed(bool allowed) { SetGridOptions(GridOptions().setFlag(TGridOption::RowSizing, allowed)); }
    int TitleHeight() const { return shape_.titleHeight; }
    void SetTitleHeight(int pixels) { Reshape(shape_.titleHeight, pixels); }
    int TitleLines() const { return shape_.titleLines; }
    void SetTitleLines(int lines) { Reshape(shape_.titleLines, lines); }
    // Captions such as "Game|White" and "Game|Black" share a band "Game".
    bool UseMultiTitle() const { return shape_.useMultiTitle; }
    void SetUseMultiTitle(bool use) { Reshape(shape_.useMultiTitle, use); }
    int VTitleMargin() const { return shape_.vTitleMargin; }
    void SetVTitleMargin(int pixels) { Reshape(shape_.vTitleMargin, pixels); }
    // These two ignore a negative count.
    int FooterRowCount() const { return shape_.footerRowCount; }
    void SetFooterRowCount(int count) { Reshape(shape_.footerRowCount, count < 0 ? FooterRowCount() : count); }
    int FrozenCols() const { return shape_.frozenCols; }
    void SetFrozenCols(int count) { Reshape(shape_.frozenCols, count < 0 ? FrozenCols() : count); }
    // The columns share the client width, or MinAutoFitWidth when that is more.
    bool AutoFitColWidths() const { return shape_.autoFitColWidths; }
    void SetAutoFitColWidths(bool fit) { layout_.SetAutoFit(fit); }
    int MinAutoFitWidth() const { return shape_.minAutoFitWidth; }
    void SetMinAutoFitWidth(int width) { Reshape(shape_.minAutoFitWidth, width); }

    // What the last layout has worked out, and where rows and titles lie.
    const TGridLayout& Layout() const { return layout_; }
    TGridLayout& Layout() { return layout_; }
    // The rows that show a record, or the one empty row.
    int VisibleDataRowCount() const { return layout_.DataRowCount(); }
    // Changes between BeginLayout and EndLayout are laid out once. Use TLayoutBatch.
    void BeginLayout() { layout_.Begin(); }
    void EndLayout() { layout_.End(); }
    void CancelLayout() { layout_.Cancel(); }
    void LayoutChanged() override { layout_.Changed(); }
    // Ends an open batch, if any, and lays out when the event loop is next reached.
    void DeferLayout();
    // The current cell is not highlighted, nor anything laid out, between these two. Use TUpdateBatch.
    void BeginUpdate() { layout_.BeginUpdate(); }
    void EndUpdate() { layout_.EndUpdate(); }

    TGridInput& Input() const { return *input_; }
    TInteraction& Interaction() { return interaction_; }
    const TInteraction& Interaction() const { return interaction_; }
    // For a lookup cell, the key that goes with PendingText.
    const QVariant& PendingKeyValue() const { return pendingKeyValue_; }
    void SetPendingKeyValue(const QVariant& key) { pendingKeyValue_ = key; }
    // The link is active, and the record may be updated or is a new one.
    bool CanEditRow() const;
    // Null while no editor is shown.
    TDataGridInplaceEdit* ShownEditor() const;
    // Both throw when the field refuses what was typed; the editor then stays.
    void WritePendingEdit();
    void CloseEditor();
    // Goes to a raw cell's record, and to its column unless that is a fixed one.
    void MoveToCell(TGridCoord cell);

    // Without it no cell and no title shows a hint. While ParentShowHint holds, it is the window's; setting it ends
    // that.
    bool ShowHint() const;
    void SetShowHint(bool show);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parent) { parentShowHint_ = parent; }
    // With dmAutomatic, dragging a cell (a selected one, in a multi-select grid) begins drag and drop.
    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode mode) { dragMode_ = mode; }
    // Shown over a control that would take the drop; null for the desktop's own.
    QPixmap DragCursor() const { return dragCursor_; }
    void SetDragCursor(const QPixmap& cursor) { dragCursor_ = cursor; }

    TImeMode ImeMode() const { return imeMode_; }
    void SetImeMode(TImeMode mode);
    // Only kept: the desktop, not the program, chooses the input method.
    QString ImeName() const { return imeName_; }
    void SetImeName(const QString& name) { imeName_ = name; }
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    virtual bool HighlightCell(int dataCol, int dataRow, const QString& value, TGridDrawState state) const;
    virtual QString GetFooterValue(int row, const TColumn& column) const;

    // Each fires the event of its name; the grid's parts call them.
    virtual void CellClick(TColumn& column) { emit OnCellClick(&column); }
    virtual void TitleClick(TColumn& column) { emit OnTitleClick(&column); }
    virtual void TitleBtnClick(int dataCol, TColumn& column) { emit OnTitleBtnClick(dataCol, &column); }
    virtual void EditButtonClick() { emit OnEditButtonClick(); }
    virtual void SortMarkingChanged();
    virtual void CheckButton(int dataCol, bool& enabled);
    virtual void GetCellParams(TColumn& column, TFont& font, TColor& background, TGridDrawState state);
    virtual void GetFooterParams(int dataCol, int row, TColumn& column, TFooterCellParams& cell, TGridDrawState state);
    virtual void DrawColumnCell(QPainter& painter, const QRect& rect, int dataCol, TColumn& column,
                                TGridDrawState state);
    virtual void DrawDataCell(QPainter& painter, const QRect& rect, TField* field, TGridDrawState state);

    TCheckColumnTitleBtnEvent OnCheckButton;
    TGetGridCellParamsEvent OnGetCellParams;
    // Only for columns that have a field.
    TGetGridBtnParamsEvent OnGetBtnParams;
    TGetFooterParamsEvent OnGetFooterParams;
    TDrawColumnCellEvent OnDrawColumnCell;
    // Only for default columns.
    TDrawDataCellEvent OnDrawDataCell;
    TDrawFooterCellEvent OnDrawFooterCell;
    // Before a pop-up menu is shown.
    std::function<void(QPoint point, bool& handled)> OnContextPopup;
    // Without a handler the grid takes no drop. The source is null for a drag from another program.
    std::function<void(QObject* source, QPoint point, bool& accept)> OnDragOver;

signals:
    void OnCellClick(grid::TColumn* column);
    void OnTitleClick(grid::TColumn* column);
    void OnTitleBtnClick(int dataCol, grid::TColumn* column);
    void OnEditButtonClick();
    void OnSortMarkingChanged();
    void OnColumnMoved(int fromIndex, int toIndex);
    void OnColWidthsChanged();
    void OnSumListRecalcAll();
    void OnStartDrag();
    // The target is null when nothing took the drop.
    void OnEndDrag(QObject* target);
    void OnDragDrop(QObject* source, QPoint point);

protected:
    virtual std::unique_ptr<TDataGridColumns> CreateColumns() { return std::make_unique<TDataGridColumns>(this); }
    virtual void DefineFieldMap() { layout_.DefineFieldMap(); }
    virtual void SetColumnAttributes() { layout_.SetColumnAttributes(); }

    void LinkActive(bool active) override;
    void Scroll(int distance) override;
    void RecordChanged(TField* field) override;
    void SelectedRowsChanged() override { selection_.RowsChanged(); }
    void UpdateRowCount() override { layout_.UpdateRowCount(); }
    void UpdateActive() override;
    int PageRows() const override { return layout_.PageRows(); }
    std::optional<TRecordPlace> RecordPlace() const override;
    void GoToRecordNumber(int number) override;
    bool CanAppend() const override;
    void ColEnter() override;

    void CurrentMoved(TGridCoord from) override;
    void FontChanged() override { look_.FontChanged(); }
    void Resized() override { layout_.Resized(); }
    void ColWidthsChanged() override;
    void RowHeightsChanged() override;
    void ColumnMoved(int from, int to) override;
    bool SelectCell(int col, int row) override;

    void Paint(QPainter& painter, const QRect& area) override;
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) override;
    QColor LineColor(int col, int row, Qt::Orientation line) const override;

    TInplaceEdit* CreateEditor() override;
    bool CanEditShow() override;
    bool CanEditModify() override;
    bool CanEditAcceptKey(QChar key) const override;
    QString GetEditText(int col, int row) override;
    QString GetEditMask(int col, int row) override;
    int GetEditLimit() override;
    void UpdateData() override;

    bool KeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool KeyPress(QChar key) override;
    bool WantsKey(int key, Qt::KeyboardModifiers modifiers) const override;
    bool CanSizeColumn(int col) const override { return col >= IndicatorOffset(); }
    int LimitColWidth(int col, int width) const override;
    QCursor CursorAt(QPoint point) const override;
    void CancelMode() override;

    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TGridKeyboard;
    friend class TGridLayout;
    friend class TGridMouse;
    friend class TTitlePress;

    template <class T>
    void Reshape(T& member, T value) {
        if (Store(member, value))
            LayoutChanged();
    }
    void ApplyImeMode();
    // The column whose text is pending; null when none shows its field any more.
    TColumn* EditedColumn() const;
    void InvalidateFooters();

    bool loading_ = true;
    TGridShape shape_;
    TDataGridExtraOptions extraOptions_ = dghFixed3D | dghHighlightFocus | dghClearSelection;
    TDataGridAllowedOperations allowedOperations_ = alopInsert | alopUpdate | alopDelete | alopAppend;
    TDataGridAllowedSelections allowedSelections_ = gstRecordBookmarks | gstRectangle | gstColumns | gstAll;
    TDataGridEditActions editActions_;
    bool defaultDrawing_ = true;
    bool drawMemoText_ = false;
    TImeMode imeMode_ = imDontCare;
    QString imeName_;
    QPointer<TImageList> titleImages_;
    QPointer<TPopupMenu> popupMenu_;
    TInteraction interaction_;
    TEditOrigin editOrigin_;
    QVariant pendingKeyValue_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TDragMode dragMode_ = dmManual;
    QPixmap dragCursor_;

    std::unique_ptr<TGridInput> input_;
    TGridLayout layout_{*this};
    TColumnDefValues columnDefValues_{this};
    TDataGridSumList sumList_;
    mutable std::unique_ptr<TDataGridColumns> columns_;
    TDataGridSelection selection_{*this};
    TDataGridScrollBar horzScrollBar_{*this, Qt::Horizontal};
    TDataGridScrollBar vertScrollBar_{*this, Qt::Vertical};
    TGridLook look_{*this};
};

using TLayoutBatch = TBatch<TCustomDataGrid, &TCustomDataGrid::BeginLayout, &TCustomDataGrid::EndLayout>;
using TUpdateBatch = TBatch<TCustomDataGrid, &TCustomDataGrid::BeginUpdate, &TCustomDataGrid::EndUpdate>;

// The class that windows use.
class TDataGrid : public TCustomDataGrid {
    Q_OBJECT

public:
    using TCustomDataGrid::TCustomDataGrid;
};

}  // namespace grid
