#include "grid/DataGrid.h"

#include <QContextMenuEvent>

#include "grid/columns/ColumnValues.h"
#include "grid/editors/DataGridInplaceEdit.h"
#include "grid/input/GridInput.h"
#include "grid/painting/DataGridPainter.h"
#include "platform/ui/Form.h"
#include "platform/ui/grid/GridDataLink.h"

namespace grid {

TCustomDataGrid::TCustomDataGrid(QWidget* parent) : TRecordGrid(parent), input_(std::make_unique<TGridInput>(*this)) {
    horzScrollBar_.SetTracking(false);
    vertScrollBar_.SetTracking(false);
    connect(&sumList_, &TDataGridSumList::RecalcAllStarted, this, &TCustomDataGrid::OnSumListRecalcAll);
    connect(&sumList_, &TDataGridSumList::Changed, this, [this] {
        InvalidateFooters();
        if (sumList_.VirtualRecords() && !sumList_.Calculating())
            UpdateScrollBar();
    });
}

TCustomDataGrid::~TCustomDataGrid() {
    DetachLink();
    // The editor knows the columns, which go before the base class would take it away.
    HideEditor();
    sumList_.disconnect(this);
}

void TCustomDataGrid::Loaded() {
    if (!loading_)
        return;
    for (TColumn* column : Columns().Items())
        column->SetBaseWidth(column->Width());
    loading_ = false;
    LayoutChanged();
    sumList_.SetDataSet(DataSet());
    sumList_.Loaded();
    if (!SortMarkedColumns().isEmpty())
        SortMarkingChanged();
}

bool TCustomDataGrid::event(QEvent* event) {
    if (event->type() == QEvent::Show)
        Loaded();
    return TRecordGrid::event(event);
}

void TCustomDataGrid::changeEvent(QEvent* event) {
    look_.Follow(*event);
    TRecordGrid::changeEvent(event);
}

void TCustomDataGrid::SetDataSource(TDataSource* source) {
    if (source == DataSource())
        return;
    selection_.Clear();
    TRecordGrid::SetDataSource(source);
    // The link says nothing when it goes from one closed data set to another.
    if (!DataLink().Active())
        LinkActive(false);
}

TDataSet* TCustomDataGrid::DataSet() const {
    return DataLink().DataSet();
}

TDataGridColumns& TCustomDataGrid::Columns() const {
    // Not in the constructor, where a descendant's CreateColumns would not be reached.
    if (!columns_)
        columns_ = const_cast<TCustomDataGrid*>(this)->CreateColumns();
    return *columns_;
}

TField* TCustomDataGrid::ColumnField(int dataCol) const {
    const TColumn* column = ColumnAt(dataCol);
    return column ? column->Field() : nullptr;
}

void TCustomDataGrid::LinkActive(bool active) {
    // The layout may drop totals, which must not cost the data set that is being left a pass over its records.
    if (!active)
        sumList_.SetDataSet(DataSet());
    if (Columns().State() == TColumnsState::Customized)
        Columns().Rebind();
    TRecordGrid::LinkActive(active);
    selection_.Clear();
    sumList_.SetDataSet(DataSet());
    input_->Search.Stop();
    input_->Mouse.Cancel();
}

void TCustomDataGrid::UpdateActive() {
    input_->Hints.Hide();
    TRecordGrid::UpdateActive();
    input_->Search.FollowCurrentCell();
}

void TCustomDataGrid::Scroll(int distance) {
    TRecordGrid::Scroll(distance);
    InvalidateFooters();
}

void TCustomDataGrid::RecordChanged(TField* field) {
    TRecordGrid::RecordChanged(field);
    InvalidateFooters();
}

void TCustomDataGrid::InvalidateFooters() {
    // By their place at the bottom edge, which they keep even when their rows do not reach it.
    if (const int rows = FooterRowCount(); rows > 0) {
        const int height = rows * (DefaultRowHeight() + GridLineWidth) + 1;
        viewport()->update(0, ClientHeight() - height, ClientWidth(), height);
    }
}

std::optional<TRecordPlace> TCustomDataGrid::RecordPlace() const {
    if (ActiveDataSet() && sumList_.DataSet() == ActiveDataSet() && sumList_.IsSequenced())
        return TRecordPlace{sumList_.RecNo(), sumList_.RecordCount()};
    return TRecordGrid::RecordPlace();
}

void TCustomDataGrid::GoToRecordNumber(int number) {
    sumList_.SetRecNo(number);
}

bool TCustomDataGrid::CanAppend() const {
    return TRecordGrid::CanAppend() && allowedOperations_.testFlag(alopAppend);
}

void TCustomDataGrid::SetSumList(const TDataGridSumList& source) {
    if (&source == &sumList_)
        return;
    for (const TColumn* column : Columns().Items())
        std::ranges::for_each(column->AllFooters(), &TColumnFooter::DropTotal);
    sumList_.Assign(source);
    sumList_.SetDataSet(DataSet());
    sumList_.SumCollection().Update([this] { Columns().UpdateFooterTotals(); });
}

void TCustomDataGrid::SetOptions(TDBGridOptions options) {
    if (Has(dgMultiSelect) && !options.testFlag(dgMultiSelect))
        ClearSelection();
    TRecordGrid::SetOptions(options);
}

void TCustomDataGrid::SetReadOnly(bool readOnly) {
    if (readOnly == ReadOnly())
        return;
    TRecordGrid::SetReadOnly(readOnly);
    // The tab stops and an open editor go by it.
    LayoutChanged();
}

void TCustomDataGrid::SetExtraOptions(TDataGridExtraOptions options) {
    if (options == extraOptions_)
        return;
    const TLayoutBatch batch(*this);
    if (Has(dghMultiSortMarking) && !options.testFlag(dghMultiSortMarking)) {
        for (TColumn* column : SortMarkedColumns().mid(1))
            column->Title().SetSortMarker(smNone);
    }
    extraOptions_ = options;
    SetGridOptions(GridOptions().setFlag(TGridOption::LiveColSizing, Has(dghTraceColSizing)));
}

void TCustomDataGrid::SetAllowedSelections(TDataGridAllowedSelections selections) {
    if (Store(allowedSelections_, selections) && !selections.testFlag(selection_.SelectionType()))
        selection_.Clear();
}

bool TCustomDataGrid::CanSelectType(TDataGridSelectionType type) const {
    const bool needsCells = type == gstRectangle || type == gstColumns;
    return type == gstNon ||
           (Has(dgMultiSelect) && allowedSelections_.testFlag(type) && !(needsCells && Has(dgRowSelect)));
}

void TCustomDataGrid::ClearSelection() {
    if (Has(dghClearSelection))
        selection_.Clear();
}

void TCustomDataGrid::SetColor(TColor color) {
    look_.SetParentColor(false);
    TRecordGrid::SetColor(color);
}

void TCustomDataGrid::SetDefaultDrawing(bool draw) {
    defaultDrawing_ = draw;
    Invalidate();
}

void TCustomDataGrid::SetDrawMemoText(bool draw) {
    drawMemoText_ = draw;
    Invalidate();
}

void TCustomDataGrid::SetTitleImages(TImageList* images) {
    titleImages_ = images;
    RepaintWhenGone(*this, images);
    LayoutChanged();
}

void TCustomDataGrid::ChangeScale(int multiplier, int divisor) {
    if (multiplier == divisor || multiplier <= 0 || divisor <= 0)
        return;
    const TLayoutBatch batch(*this);
    Columns().ChangeScale(multiplier, divisor);
    look_.ChangeScale(multiplier, divisor);
}

void TCustomDataGrid::DeferLayout() {
    layout_.Defer();
    layout_.Cancel();
}

void TCustomDataGrid::SetImeMode(TImeMode mode) {
    imeMode_ = mode;
    ApplyImeMode();
}

void TCustomDataGrid::ApplyImeMode() {
    setInputMethodHints(SelectedColumn() ? SelectedColumn()->ImeMode() : imeMode_);
}

void TCustomDataGrid::ColEnter() {
    ApplyImeMode();
    input_->Search.FollowCurrentCell();
    TRecordGrid::ColEnter();
}

void TCustomDataGrid::ColWidthsChanged() {
    layout_.RawWidthsChanged();
    emit OnColWidthsChanged();
}

void TCustomDataGrid::RowHeightsChanged() {
    if (GridState() == TGridState::RowSizing)
        layout_.RowSized();
}

void TCustomDataGrid::ColumnMoved(int from, int to) {
    from -= IndicatorOffset();
    to -= IndicatorOffset();
    Columns()[from].SetIndex(to);
    emit OnColumnMoved(from, to);
}

bool TCustomDataGrid::SelectCell(int col, int row) {
    if (layout_.RowKind(row) != TRowKind::Data)
        return false;
    // A layout must not fail halfway; it writes what was typed when it is done.
    if (col != Col() && layout_.LayoutLock() == 0)
        WritePendingEdit();
    return true;
}

void TCustomDataGrid::CurrentMoved(TGridCoord from) {
    // The pending text must never be another column's.
    if (from.col != Col() && !EditorMode() && !DataLink().Modified())
        GetEditText(Col(), Row());
    TRecordGrid::CurrentMoved(from);
}

void TCustomDataGrid::Paint(QPainter& painter, const QRect& area) {
    TRecordGrid::Paint(painter, area);
    TDataGridPainter(*this, painter).PaintOverlays();
}

void TCustomDataGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) {
    TDataGridPainter(*this, painter).PaintCell(col, row, rect, state);
}

QColor TCustomDataGrid::LineColor(int col, int row, Qt::Orientation line) const {
    // The line under the spacer is the top of the footers.
    const bool overFooters = line == Qt::Horizontal && layout_.RowKind(row) == TRowKind::Spacer;
    return CellLineColor(*this, col, overFooters ? row + 1 : row);
}

bool TCustomDataGrid::HighlightCell(int dataCol, int dataRow, const QString&, TGridDrawState state) const {
    return IsHighlighted(*this, dataCol, dataRow, state);
}

QString TCustomDataGrid::GetFooterValue(int row, const TColumn& column) const {
    return FooterText(column.UsedFooter(row), DataSet());
}

void TCustomDataGrid::SortMarkingChanged() {
    if (Has(dghAutoSortMarking))
        emit OnSortMarkingChanged();
}

void TCustomDataGrid::CheckButton(int dataCol, bool& enabled) {
    if (!Columns().Holds(dataCol))
        enabled = false;
    else if (OnCheckButton)
        OnCheckButton(dataCol, Columns()[dataCol], enabled);
}

void TCustomDataGrid::GetCellParams(TColumn& column, TFont& font, TColor& background, TGridDrawState state) {
    if (OnGetCellParams)
        OnGetCellParams(column, font, background, state);
}

void TCustomDataGrid::GetFooterParams(int dataCol, int row, TColumn& column, TFooterCellParams& cell,
                                      TGridDrawState state) {
    if (OnGetFooterParams)
        OnGetFooterParams(dataCol, row, column, cell, state);
}

void TCustomDataGrid::DrawColumnCell(QPainter& painter, const QRect& rect, int dataCol, TColumn& column,
                                     TGridDrawState state) {
    if (OnDrawColumnCell)
        OnDrawColumnCell(painter, rect, dataCol, column, state);
}

void TCustomDataGrid::DrawDataCell(QPainter& painter, const QRect& rect, TField* field, TGridDrawState state) {
    if (OnDrawDataCell)
        OnDrawDataCell(painter, rect, field, state);
}

bool TCustomDataGrid::CanEditRow() const {
    return ActiveDataSet() && (allowedOperations_.testFlag(alopUpdate) || ActiveDataSet()->State() == dsInsert);
}

TInplaceEdit* TCustomDataGrid::CreateEditor() {
    return new TDataGridInplaceEdit(*this);
}

bool TCustomDataGrid::CanEditShow() {
    const TColumn* column = SelectedColumn();
    if (!column || selection_.SelectionType() != gstNon || interaction_.searchText)
        return false;
    return !StepsWithoutEditor(*column) && TRecordGrid::CanEditShow();
}

bool TCustomDataGrid::CanEditModify() {
    const TColumn* column = SelectedColumn();
    // A lookup field cannot be modified: its editor goes through the list instead.
    return column && column->Field() && column->Field()->CanModify() && !column->Checkboxes() &&
           !interaction_.searchText && column->CanModifyCell(true);
}

bool TCustomDataGrid::CanEditAcceptKey(QChar key) const {
    return SelectedColumn() && AcceptsKey(*SelectedColumn(), key);
}

QString TCustomDataGrid::GetEditText(int col, int) {
    const TColumn* column = ActiveDataSet() ? ColumnAt(col - IndicatorOffset()) : nullptr;
    editOrigin_ = column ? TEditOrigin{column->Field(), CellEditOf(*column)} : TEditOrigin();
    SetPendingText(editOrigin_.edit.text);
    pendingKeyValue_ = editOrigin_.edit.key;
    return PendingText();
}

QString TCustomDataGrid::GetEditMask(int col, int) {
    const TColumn* column = ColumnAt(col - IndicatorOffset());
    return column ? EditMaskOf(*column) : QString();
}

int TCustomDataGrid::GetEditLimit() {
    return SelectedColumn() ? EditLimitOf(*SelectedColumn()) : 0;
}

TColumn* TCustomDataGrid::EditedColumn() const {
    for (TColumn* column : TColumnsList{SelectedColumn()} + Columns().Items()) {
        if (column && editOrigin_.field && column->Field() == editOrigin_.field)
            return column;
    }
    return nullptr;
}

void TCustomDataGrid::UpdateData() {
    TColumn* column = EditedColumn();
    if (!column)
        return;
    // Asking whether any cell may be modified marks the link modified too, although nothing was typed. The text is then
    // still the one that was fetched, and the field may have been given a newer value while controls were disabled.
    const TCellEdit edit{PendingText(), pendingKeyValue_};
    const bool retyped = EditorMode() && column->CanModifyCell(false) && edit == CellEditOf(*column);
    if (edit != editOrigin_.edit || retyped)
        WriteCellEdit(*column, edit);
}

TDataGridInplaceEdit* TCustomDataGrid::ShownEditor() const {
    return EditorMode() ? qobject_cast<TDataGridInplaceEdit*>(InplaceEditor()) : nullptr;
}

void TCustomDataGrid::WritePendingEdit() {
    // A layout comes here too: while the data set closes, and from a handler of the write itself.
    if (TGridDataLink& link = DataLink(); link.Modified() && link.Editing() && !link.Updating())
        link.UpdateRecord();
}

void TCustomDataGrid::CloseEditor() {
    WritePendingEdit();
    HideEditor();
}

void TCustomDataGrid::MoveToCell(TGridCoord cell) {
    MoveToRow(cell.row);
    if (cell.col >= FixedCols())
        MoveCol(cell.col);
}

bool TCustomDataGrid::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    input_->Hints.Hide();
    // The base grid would move between rows behind the data set's back, so it gets only these two.
    if (key == Qt::Key_Escape && GridState() != TGridState::Normal)
        return TRecordGrid::KeyDown(key, modifiers);
    return input_->Keyboard.KeyDown(key, modifiers) || (key == Qt::Key_F2 && TRecordGrid::KeyDown(key, modifiers));
}

bool TCustomDataGrid::KeyPress(QChar key) {
    return ActiveDataSet() && (input_->Keyboard.KeyPress(key) || TRecordGrid::KeyPress(key));
}

bool TCustomDataGrid::WantsKey(int key, Qt::KeyboardModifiers modifiers) const {
    return ActiveDataSet() && (input_->Keyboard.Wants(key, modifiers) || TRecordGrid::WantsKey(key, modifiers));
}

void TCustomDataGrid::inputMethodEvent(QInputMethodEvent* event) {
    input_->Keyboard.Compose(*event);
}

void TCustomDataGrid::mousePressEvent(QMouseEvent* event) {
    if (!input_->Mouse.Press(*event))
        TRecordGrid::mousePressEvent(event);
}

void TCustomDataGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!input_->Mouse.Move(*event))
        TRecordGrid::mouseMoveEvent(event);
}

void TCustomDataGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    input_->Mouse.Release(*event);
    TRecordGrid::mouseReleaseEvent(event);
    input_->Mouse.Click(*event);
}

bool TCustomDataGrid::ShowHint() const {
    if (!parentShowHint_)
        return showHint_;
    const TForm* form = GetParentForm(this);
    return form && form->ShowHint();
}

void TCustomDataGrid::SetShowHint(bool show) {
    showHint_ = show;
    parentShowHint_ = false;
}

int TCustomDataGrid::LimitColWidth(int col, int width) const {
    return input_->Mouse.LimitColWidth(col, width);
}

QCursor TCustomDataGrid::CursorAt(QPoint point) const {
    return input_->Mouse.CursorAt(point).value_or(TRecordGrid::CursorAt(point));
}

void TCustomDataGrid::CancelMode() {
    input_->Mouse.Cancel();
    TRecordGrid::CancelMode();
}

void TCustomDataGrid::contextMenuEvent(QContextMenuEvent* event) {
    bool handled = false;
    if (OnContextPopup)
        OnContextPopup(event->pos(), handled);
    const TGridCoord cell =
        event->reason() == QContextMenuEvent::Mouse ? MouseCoord(event->pos()) : TGridCoord{Col(), Row()};
    const TColumn* column =
        layout_.RowKind(cell.row) == TRowKind::Data ? ColumnAt(cell.col - IndicatorOffset()) : nullptr;
    for (TPopupMenu* menu : {column ? column->PopupMenu() : nullptr, PopupMenu()}) {
        if (!handled && menu && menu->AutoPopup())
            handled = menu->Popup(*this, event->globalPos());
    }
    event->setAccepted(handled);
}

}  // namespace grid
