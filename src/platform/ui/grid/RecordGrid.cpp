#include "platform/ui/grid/RecordGrid.h"

#include <algorithm>
#include <utility>

#include <QScopedValueRollback>
#include <QScrollBar>

#include "platform/ui/Application.h"
#include "platform/ui/EditExit.h"
#include "platform/ui/grid/BookmarkList.h"
#include "platform/ui/grid/GridDataLink.h"

namespace {

// The positions of a scroll bar that does not know the number of records.
enum TRoughPosition { AtFirst, PageBefore, Between, PageAfter, AtLast };

TGridOptions GridOptionsFor(TDBGridOptions options) {
    using enum TGridOption;
    const std::pair<TDBGridOption, TGridOptions> meanings[] = {
        {dgEditing, Editing},
        {dgAlwaysShowEditor, AlwaysShowEditor},
        {dgColumnResize, ColSizing | ColMoving},
        {dgColLines, FixedVertLines | VertLines},
        {dgRowLines, FixedHorzLines | HorzLines},
        {dgTabs, Tabs},
        {dgRowSelect, RowSelect},
    };
    TGridOptions result;
    for (const auto& [option, meaning] : meanings) {
        if (options.testFlag(option))
            result |= meaning;
    }
    return result;
}

}  // namespace

TRecordGrid::TRecordGrid(QWidget* parent)
    : TCustomGrid(parent),
      link_(std::make_unique<TGridDataLink>(*this)),
      selectedRows_(std::make_unique<TBookmarkList>(*this)),
      options_(dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs |
               dgConfirmDelete | dgCancelOnExit) {
    SetPreparesCells(false);
    SetGridOptions(GridOptionsFor(options_));
    SetColCount(2);
    SetRowCount(2);
    SetColWidth(0, IndicatorWidth);
}

TRecordGrid::~TRecordGrid() = default;

void TRecordGrid::DetachLink() {
    link_ = std::make_unique<TGridDataLink>(*this);
}

TDataSource* TRecordGrid::DataSource() const {
    return link_->DataSource();
}

void TRecordGrid::SetDataSource(TDataSource* source) {
    if (source == DataSource())
        return;
    selectedRows_->Clear();
    link_->SetDataSource(source);
}

TDataSet* TRecordGrid::ActiveDataSet() const {
    // The links hear of a closing one after another.
    TDataSet* dataSet = link_->DataSet();
    return link_->Active() && dataSet && dataSet->Active() ? dataSet : nullptr;
}

void TRecordGrid::SetOptions(TDBGridOptions options) {
    if (options.testFlag(dgRowSelect))
        options &= ~(dgEditing | dgAlwaysShowEditor);
    const TDBGridOptions changed = options ^ std::exchange(options_, options);
    SetGridOptions(GridOptionsFor(options) | (GridOptions() & (TGridOption::RowSizing | TGridOption::LiveColSizing)));
    if (changed.testAnyFlags(dgEditing | dgAlwaysShowEditor | dgTitles | dgIndicator | dgColLines | dgRowLines |
                             dgRowSelect | dgAlwaysShowSelection))
        LayoutChanged();
}

void TRecordGrid::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    Invalidate();
}

void TRecordGrid::SetSelectedIndex(int dataCol) {
    MoveCol(dataCol + IndicatorOffset());
}

void TRecordGrid::SetSelectedField(const TField* field) {
    for (int dataCol = 0; field && dataCol < ColCount() - IndicatorOffset(); ++dataCol) {
        if (ColumnField(dataCol) == field)
            SetSelectedIndex(dataCol);
    }
}

bool TRecordGrid::AcquireFocus() {
    if (!isVisible() || !isEnabled() || focusPolicy() == Qt::NoFocus)
        return true;
    if (!IsActiveControl())
        setFocus();
    return IsActiveControl();
}

bool TRecordGrid::CanModifyData() const {
    return ActiveDataSet() && !readOnly_ && !link_->ReadOnly() && ActiveDataSet()->CanModify();
}

void TRecordGrid::LinkActive(bool active) {
    if (!active)
        HideEditor();
    selectedRows_->LinkActive(active);
    LayoutChanged();
    if (active && options_.testFlag(dgAlwaysShowEditor))
        ShowEditor();
    UpdateScrollBar();
}

void TRecordGrid::DataChanged() {
    if (inDataChanged_)
        return;
    const QScopedValueRollback changing(inDataChanged_, true);
    UpdateRowCount();
    UpdateScrollBar();
    UpdateActive();
    InvalidateEditor();
    Invalidate();
}

void TRecordGrid::Scroll(int distance) {
    if (distance != 0) {
        if (!options_.testFlag(dgAlwaysShowEditor))
            HideEditor();
        Invalidate();
    }
    UpdateRowCount();
    UpdateScrollBar();
    UpdateActive();
    // The current row may be the same one, with the same text, and yet show another record.
    if (distance != 0)
        InvalidateEditor();
}

void TRecordGrid::EditingChanged() {
    InvalidateRow(Row());
}

void TRecordGrid::RecordChanged(TField*) {
    InvalidateRow(Row());
    RefreshStaleEditor();
}

void TRecordGrid::RefreshStaleEditor() {
    // Asking for a cell's text makes it the pending one.
    const QString shown = pendingText_;
    if (ActiveDataSet() && GetEditText(Col(), Row()) != shown)
        InvalidateEditor();
}

void TRecordGrid::UpdateData() {
    if (TField* field = SelectedField())
        field->SetText(QString(pendingText_));
}

int TRecordGrid::RowsThatFit(int height) const {
    const int line = RowAxis().LineWidth();
    return std::max((height + line) / std::max(DefaultRowHeight() + line, 1), 1);
}

int TRecordGrid::DataHeight() const {
    return ClientHeight() - (TitleOffset() > 0 ? RowAxis().Pitch(0) : 0);
}

int TRecordGrid::PageRows() const {
    return RowsThatFit(DataHeight());
}

void TRecordGrid::UpdateRowCount() {
    if (const int rows = RowsThatFit(DataHeight()); rows != link_->BufferCount())
        link_->SetBufferCount(rows);
    SetRowCount(TitleOffset() + std::max(link_->RecordCount(), 1));
    SetFixedRows(TitleOffset());
}

void TRecordGrid::UpdateActive() {
    if (!ActiveDataSet())
        return;
    if (const int row = link_->ActiveRecord() + TitleOffset(); row != Row() && row < RowCount())
        SetRow(row);
    // A resize or a layout must not cost the user what has been typed.
    if (!link_->Modified())
        RefreshStaleEditor();
}

void TRecordGrid::Resized() {
    UpdateRowCount();
    UpdateActive();
}

std::optional<TRecordPlace> TRecordGrid::RecordPlace() const {
    TDataSet* dataSet = ActiveDataSet();
    if (!dataSet || !dataSet->IsSequenced())
        return std::nullopt;
    return TRecordPlace{dataSet->RecNo(), dataSet->RecordCount()};
}

void TRecordGrid::GoToRecordNumber(int number) {
    ActiveDataSet()->SetRecNo(number);
}

void TRecordGrid::UpdateScrollBar() {
    const TDataSet* dataSet = ActiveDataSet();
    if (!dataSet) {
        SetVertScrollRange(0, 0, 0, 0);
    } else if (const std::optional<TRecordPlace> place = RecordPlace()) {
        // The thumb is to the groove as the records in view are to all records, however tall the grid.
        const int position = dataSet->State() == dsInsert ? verticalScrollBar()->value() : place->number;
        SetVertScrollRange(1, std::max(place->count, 1), std::max(link_->RecordCount(), 1), position);
    } else {
        // Five places and no page: the thumb has its least size.
        SetVertScrollRange(AtFirst, AtLast, 0, dataSet->Bof() ? AtFirst : dataSet->Eof() ? AtLast : Between);
    }
}

void TRecordGrid::VertScroll(TScrollCode code, int position) {
    if (!AcquireFocus() || !ActiveDataSet())
        return;
    using enum TScrollCode;
    if (code == ThumbTrack || code == ThumbPosition) {
        if (const std::optional<TRecordPlace> place = RecordPlace()) {
            if (position > 1 && position < place->count)
                return GoToRecordNumber(position);
            code = position <= 1 ? Top : Bottom;
        } else if (code == ThumbPosition) {
            constexpr TScrollCode steps[] = {Top, PageUp, ThumbPosition, PageDown, Bottom};
            code = steps[std::clamp<int>(position, AtFirst, AtLast)];
        }
    }
    TDataSet& dataSet = *ActiveDataSet();
    if (code == LineUp)
        dataSet.MoveBy(-link_->ActiveRecord() - 1);
    else if (code == LineDown)
        dataSet.MoveBy(link_->RecordCount() - link_->ActiveRecord());
    else if (code == PageUp || code == PageDown)
        dataSet.MoveBy(code == PageUp ? -PageRows() : PageRows());
    else if (code == Top)
        dataSet.First();
    else if (code == Bottom)
        dataSet.Last();
}

void TRecordGrid::TimedScroll(Qt::Edges edges) {
    if (!ActiveDataSet())
        return;
    if (edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge))
        TRecordGrid::VertScroll(edges.testFlag(Qt::TopEdge) ? TScrollCode::LineUp : TScrollCode::LineDown, 0);
    if (const int step = edges.testFlag(Qt::RightEdge) - edges.testFlag(Qt::LeftEdge))
        MoveCol(Col() + step, step);
}

void TRecordGrid::WheelStep(int step) {
    if (TDataSet* dataSet = ActiveDataSet())
        dataSet->MoveBy(step);
}

bool TRecordGrid::InsertIsUntouched() const {
    const TDataSet& dataSet = *ActiveDataSet();
    return dataSet.State() == dsInsert && !dataSet.Modified() && !link_->Modified() && !link_->Updating();
}

bool TRecordGrid::CanAppend() const {
    return CanModifyData() && options_.testFlag(dgEditing);
}

void TRecordGrid::NextRecord() {
    TDataSet& dataSet = *ActiveDataSet();
    if (InsertIsUntouched()) {
        if (!dataSet.Eof())
            dataSet.Cancel();
        return;
    }
    dataSet.Next();
    if (dataSet.Eof() && CanAppend())
        dataSet.Append();
}

void TRecordGrid::PriorRecord() {
    TDataSet& dataSet = *ActiveDataSet();
    if (InsertIsUntouched() && dataSet.Eof())
        dataSet.Cancel();
    else
        dataSet.Prior();
}

void TRecordGrid::MoveToRow(int row) {
    TDataSet& dataSet = *ActiveDataSet();
    const auto recordIn = [&](int dataRow) {
        const auto view = link_->ViewRow(dataRow);
        return dataSet.Bookmark();
    };
    int dataRow = row - TitleOffset();
    if (dataRow == link_->ActiveRecord())
        return;
    // Ending an edit shifts the rows when a new record is dropped or a changed one is sorted to another place.
    if (const TBookmark wanted = recordIn(dataRow); wanted && dataSet.Editing()) {
        dataSet.CheckBrowseMode();
        for (dataRow = 0; recordIn(dataRow) != wanted; ++dataRow) {
            if (dataRow >= link_->RecordCount())
                return dataSet.GotoBookmark(wanted);
        }
    }
    dataSet.MoveBy(dataRow - link_->ActiveRecord());
}

void TRecordGrid::MoveCol(int col, int step) {
    if (link_->Modified())
        link_->UpdateRecord();
    const int from = Col();
    const TGridAxis& cols = ColAxis();
    const int wanted = std::clamp(col, FixedCols(), ColCount() - 1);
    const int shown = cols.NextShown(wanted, step != 0 ? step : wanted < from ? -1 : 1);
    const int to = shown >= 0 ? shown : cols.Step(wanted, 0);
    if (to != from && !inColExit_) {
        const QScopedValueRollback leaving(inColExit_, true);
        ColExit();
    }
    // A handler of the exit may have chosen another column itself.
    if (Col() == from && MoveCurrent(to, Row()) && to != from)
        ColEnter();
}

bool TRecordGrid::TabToColumn(bool forward) {
    const int step = forward ? 1 : -1;
    bool wrapped = false;
    int col = Col();
    for (int tried = FixedCols(); tried < ColCount(); ++tried) {
        col += step;
        if (col < FixedCols() || col >= ColCount()) {
            forward ? NextRecord() : PriorRecord();
            col = forward ? FixedCols() : ColCount() - 1;
            wrapped = true;
        }
        if (TabStop(col) && !ColAxis().IsHidden(col)) {
            MoveCol(col, step);
            break;
        }
    }
    return wrapped;
}

bool TRecordGrid::HomeMovesRecord() const {
    return options_.testFlag(dgRowSelect) || ColCount() == IndicatorOffset() + 1;
}

bool TRecordGrid::NavigateByKey(int key, bool control) {
    TDataSet& dataSet = *ActiveDataSet();
    key = MirroredKey(key);
    const bool back = key == Qt::Key_Up || key == Qt::Key_PageUp || key == Qt::Key_Left || key == Qt::Key_Home;
    const int step = back ? -1 : 1;
    const auto toEndOfRow = [&] { MoveCol(back ? FixedCols() : ColCount() - 1, -step); };
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (control)
            MoveToRow(TitleOffset() + (back ? 0 : std::max(link_->RecordCount() - 1, 0)));
        else if (key == Qt::Key_Up || key == Qt::Key_Down)
            back ? PriorRecord() : NextRecord();
        else
            dataSet.MoveBy(step * PageRows());
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (options_.testFlag(dgRowSelect))
            SetLeftCol(ColAxis().Step(LeftCol(), step));
        else if (control)
            toEndOfRow();
        else
            MoveCol(Col() + step, step);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (control || HomeMovesRecord())
            back ? dataSet.First() : dataSet.Last();
        else
            toEndOfRow();
        return true;
    default:
        return false;
    }
}

QString TRecordGrid::DeleteQuestion() const {
    return selectedRows_->Count() < 2 ? "Delete record?" : "Delete all selected records?";
}

void TRecordGrid::DeleteRecords() {
    if (selectedRows_->Count() > 0)
        selectedRows_->Delete();
    else if (TDataSet* dataSet = ActiveDataSet())
        dataSet->Delete();
}

QString TRecordGrid::GetEditText(int col, int) {
    const TField* field = ActiveDataSet() ? ColumnField(col - IndicatorOffset()) : nullptr;
    pendingText_ = field ? field->Text() : QString();
    return pendingText_;
}

void TRecordGrid::SetEditText(int, int, const QString& text) {
    pendingText_ = text;
}

QString TRecordGrid::GetEditMask(int col, int) {
    const TField* field = ColumnField(col - IndicatorOffset());
    return field ? field->EditMask() : QString();
}

int TRecordGrid::GetEditLimit() {
    const TField* field = SelectedField();
    return field && field->IsString() ? field->Size() : 0;
}

bool TRecordGrid::CanEditAcceptKey(QChar key) const {
    const TField* field = SelectedField();
    return field && field->IsValidChar(key);
}

bool TRecordGrid::CanEditShow() {
    return ActiveDataSet() && TCustomGrid::CanEditShow();
}

void TRecordGrid::DoExit() {
    try {
        if (ActiveDataSet() && options_.testFlag(dgCancelOnExit) && InsertIsUntouched())
            ActiveDataSet()->Cancel();
        else if (link_->Modified())
            link_->UpdateRecord();
    } catch (const Exception& failure) {
        // The user stays with the text that the field has refused.
        setFocus();
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            return Application().HandleException(failure);
        DropLeavingPress(*this);
        return Application().HandleExceptionLater();
    }
    TCustomGrid::DoExit();
}
