#include "grid/input/GridKeyboard.h"

#include <limits>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>

#include "grid/DataGrid.h"
#include "grid/columns/ColumnValues.h"
#include "grid/exchange/GridClipboard.h"
#include "grid/input/EditActions.h"
#include "grid/input/IncrementalSearch.h"
#include "grid/input/RecordRange.h"
#include "platform/data/DataSet.h"
#include "platform/ui/grid/GridDataLink.h"
#include "platform/ui/grid/InplaceEdit.h"

namespace grid {

namespace {

constexpr std::pair<QKeyCombination, TDataGridEditAction> ActionKeys[] = {
    {QKeyCombination(Qt::ControlModifier, Qt::Key_C), geaCopy},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_Insert), geaCopy},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_V), geaPaste},
    {QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert), geaPaste},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_X), geaCut},
    {QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete), geaCut},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_Delete), geaDelete},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_A), geaSelectAll},
};

std::optional<TDataGridEditAction> ActionOf(QKeyCombination keys) {
    const auto* found = std::ranges::find(ActionKeys, keys, [](const auto& entry) { return entry.first; });
    return found != std::end(ActionKeys) ? std::optional(found->second) : std::nullopt;
}

QKeyCombination Combined(int key, Qt::KeyboardModifiers modifiers) {
    return QKeyCombination(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), Qt::Key(key));
}

}  // namespace

bool TGridKeyboard::Wants(int key, Qt::KeyboardModifiers modifiers) const {
    const QKeyCombination keys = Combined(key, modifiers);
    if (search_.Running() && (key == Qt::Key_Return || key == Qt::Key_Escape || key == Qt::Key_Backspace ||
                              key == Qt::Key_F2 || ActionOf(keys) == geaPaste))
        return true;
    return (keys == IncSearchStartKey && grid_.Has(dghIncSearch)) || ActionFor(keys);
}

bool TGridKeyboard::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const QKeyCombination keys = Combined(key, modifiers);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    shift_ = modifiers.testFlag(Qt::ShiftModifier);
    if (!grid_.ActiveDataSet() || modifiers.testFlag(Qt::AltModifier))
        return false;
    if (SearchKey(keys))
        return true;
    if (const auto action = ActionFor(keys)) {
        ExecuteAction(grid_, *action);
        return true;
    }
    switch (key) {
    case Qt::Key_Tab:
        return !control && grid_.Has(dgTabs) && Tab(!shift_);
    case Qt::Key_Return:
        return !control && grid_.Has(dghEnterAsTab) && Tab(!shift_);
    case Qt::Key_Escape:
        return !control && Escape();
    case Qt::Key_Insert:
        return !control && !shift_ && Insert();
    case Qt::Key_Delete:
        return control ? DeleteRecords() : !shift_ && ClearSteppedCell();
    default:
        return Navigate(key, control, shift_);
    }
}

bool TGridKeyboard::SearchKey(QKeyCombination keys) {
    if (keys == IncSearchStartKey && grid_.Has(dghIncSearch))
        search_.Start();
    else if (!search_.Running())
        return false;
    else if (keys == IncSearchNextKey || keys == IncSearchPriorKey)
        search_.FindAgain(keys == IncSearchNextKey ? 1 : -1);
    else if (keys.key() == Qt::Key_Return || keys.key() == Qt::Key_Escape || keys.key() == Qt::Key_F2)
        search_.Stop();
    else if (keys.key() == Qt::Key_Backspace)
        search_.RemoveLast();
    else if (ActionOf(keys) == geaPaste)
        search_.Append(QApplication::clipboard()->text());
    else
        return false;
    return true;
}

std::optional<TDataGridEditAction> TGridKeyboard::ActionFor(QKeyCombination keys) const {
    const std::optional<TDataGridEditAction> action = ActionOf(keys);
    // Without a selection that key deletes the current record.
    if (!action || (action == geaDelete && grid_.Selection().SelectionType() == gstNon))
        return std::nullopt;
    return grid_.EditActions().testFlag(*action) ? action : std::nullopt;
}

std::optional<int> TGridKeyboard::RecordDistance(int key, bool control) const {
    constexpr int AllTheWay = std::numeric_limits<int>::max();
    const TGridDataLink& link = grid_.DataLink();
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return control ? -link.ActiveRecord() : key == Qt::Key_Up ? -1 : -grid_.PageRows();
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        return control ? link.RecordCount() - 1 - link.ActiveRecord() : key == Qt::Key_Down ? 1 : grid_.PageRows();
    case Qt::Key_Home:
    case Qt::Key_End:
        if (control || grid_.HomeMovesRecord())
            return key == Qt::Key_Home ? -AllTheWay : AllTheWay;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool TGridKeyboard::Navigate(int key, bool control, bool shift) {
    const std::optional<int> distance = RecordDistance(key, control);
    if (distance && shift && grid_.CanSelectType(gstRecordBookmarks)) {
        range_.ExtendBy(*distance);
        return true;
    }
    const bool movesColumn = (key == Qt::Key_Left || key == Qt::Key_Right) && !grid_.Has(dgRowSelect);
    if ((distance && !shift) || movesColumn)
        grid_.ClearSelection();
    return grid_.NavigateByKey(key, control);
}

bool TGridKeyboard::Tab(bool forward) {
    if (grid_.TabToColumn(forward))
        grid_.ClearSelection();
    return true;
}

bool TGridKeyboard::Escape() {
    TGridDataLink& link = grid_.DataLink();
    const bool closesEditor = grid_.EditorMode() && !grid_.Has(dgAlwaysShowEditor);
    // With nothing to take back, the key is the window's.
    if (!link.Editing() && !closesEditor && grid_.Selection().SelectionType() == gstNon)
        return false;
    grid_.CancelMode();
    link.ResetEdit();
    grid_.Selection().Clear();
    if (closesEditor)
        grid_.HideEditor();
    return true;
}

bool TGridKeyboard::Insert() {
    const TDataGridAllowedOperations allowed = grid_.AllowedOperations();
    if (!grid_.CanModifyData() || !grid_.Has(dgEditing) || !allowed.testAnyFlags(alopInsert | alopAppend))
        return false;
    grid_.ClearSelection();
    allowed.testFlag(alopInsert) ? grid_.DataSet()->Insert() : grid_.DataSet()->Append();
    return true;
}

bool TGridKeyboard::DeleteRecords() {
    if (CanDeleteRecords(grid_) && ConfirmDelete(grid_, grid_.DeleteQuestion()))
        grid_.DeleteRecords();
    return true;
}

TColumn* TGridKeyboard::SteppedColumn() const {
    TColumn* column = grid_.SelectedColumn();
    return column && StepsWithoutEditor(*column) && !grid_.Has(dgRowSelect) ? column : nullptr;
}

bool TGridKeyboard::ClearSteppedCell() {
    const TColumn* column = SteppedColumn();
    if (column && column->Field() && column->Field()->CanModify() && column->CanModifyCell(true))
        column->Field()->Clear();
    return column != nullptr;
}

bool TGridKeyboard::TypingSearches() const {
    if (!search_.Possible())
        return false;
    const bool editable = grid_.Has(dgEditing) && grid_.SelectedColumn()->CanModifyCell(false);
    return search_.Running() || (grid_.Has(dghIncSearch) && !editable) ||
           (grid_.Has(dghPreferIncSearch) && !grid_.Has(dgAlwaysShowEditor) && !grid_.EditorMode());
}

bool TGridKeyboard::KeyPress(QChar key) {
    if (key == u'\r' && grid_.Has(dghEnterAsTab))
        return true;
    if (key == u'\r' && !grid_.Has(dgAlwaysShowEditor))
        grid_.WritePendingEdit();
    if (TColumn* column = SteppedColumn(); column && key == u' ' && !search_.Running()) {
        column->StepFieldValue(shift_ ? -1 : 1);
        return true;
    }
    if (!key.isPrint() || !TypingSearches())
        return false;
    search_.Append(key);
    return true;
}

void TGridKeyboard::Compose(QInputMethodEvent& event) {
    if (TypingSearches()) {
        if (!event.commitString().isEmpty())
            search_.Append(event.commitString());
    } else if (!event.preeditString().isEmpty() || !event.commitString().isEmpty()) {
        grid_.ShowEditor();
        if (grid_.EditorMode())
            QApplication::sendEvent(grid_.InplaceEditor()->focusProxy(), &event);
    }
}

}  // namespace grid
