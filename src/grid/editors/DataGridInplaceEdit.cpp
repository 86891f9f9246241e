#include "grid/editors/DataGridInplaceEdit.h"

#include <algorithm>
#include <utility>

#include <QInputMethodEvent>

#include "grid/DataGrid.h"
#include "grid/columns/ColumnValues.h"
#include "grid/editors/LookupKeys.h"
#include "grid/input/GridInput.h"
#include "platform/ui/Application.h"
#include "platform/ui/grid/GridDataLink.h"

namespace grid {

TDataGridInplaceEdit::TDataGridInplaceEdit(TCustomDataGrid& grid)
    : TInplaceEdit(grid),
      grid_(grid),
      buttons_(new TEditButtonBar(*this, [this](int index) { return MakeButton(index); })) {
    connect(this, &TInplaceEdit::OnChange, this, &TDataGridInplaceEdit::TextEdited);
}

TColumn& TDataGridInplaceEdit::Column() const {
    return *grid_.SelectedColumn();
}

bool TDataGridInplaceEdit::HasList() const {
    return style_ == iesPickList || style_ == iesDataList || style_ == iesDateCalendar;
}

bool TDataGridInplaceEdit::MayModify() const {
    return !ReadOnly() && Column().CanModifyCell(false);
}

TSplitText TDataGridInplaceEdit::SplitText() const {
    const QString text = Text();
    return {text.left(SelStart()), text.mid(SelStart(), SelLength()), text.mid(SelStart() + SelLength())};
}

void TDataGridInplaceEdit::UpdateContents() {
    CloseUp(false);
    TColumn& column = Column();
    style_ = EditStyleOf(column);
    const bool locked = !column.CanModifyCell(false);
    column.FillCellParams(look_);
    look_.Text = CellEditOf(column).text;
    look_.ReadOnly = locked;
    column.GetCellParams(true, look_);

    SetReadOnly(look_.ReadOnly != locked ? look_.ReadOnly : column.ReadOnly());
    SetMultiLine(column.WordWrap() && grid_.Layout().CanWrapLines() && EditMaskOf(column).isEmpty());
    focusProxy()->setInputMethodHints(column.ImeMode());
    setFont(look_.Font.ToQFont());
    SetColors(look_.Background.ToQColor(), look_.Font.Color().ToQColor());
    buttons_->Configure(style_, column.EditButtons(), grid_.Flat(), look_.Background);
    BoundsChanged();
    TInplaceEdit::UpdateContents();
}

void TDataGridInplaceEdit::BoundsChanged() {
    buttons_->Place();
    QMargins margins = grid_.Flat() ? QMargins(2, 1, 2, 1) : QMargins(2, 2, 2, 0);
    margins += isRightToLeft() ? QMargins(buttons_->width(), 0, 0, 0) : QMargins(0, 0, buttons_->width(), 0);
    SetTextMargins(margins);
}

// The value

bool TDataGridInplaceEdit::Take(const TCellEdit& edit) {
    // Going into edit refreshes the pending edit from the record, so it comes first.
    if (ReadOnly() || !Column().CanModifyCell(true))
        return false;
    ShowWhole(edit.text);
    grid_.SetPendingText(edit.text);
    grid_.SetPendingKeyValue(edit.key);
    dropDown_.Follow(edit);
    return true;
}

void TDataGridInplaceEdit::ShowWhole(const QString& text) {
    SetText(text);
    SelectAll();
}

void TDataGridInplaceEdit::TextEdited() {
    dropDown_.Follow({Text(), grid_.PendingKeyValue()});
}

bool TDataGridInplaceEdit::InputText(const QString& text, bool pasted) {
    const TColumnKind kind = Column().GetColumnKind();
    if ((style_ != iesDataList && kind != ckPickList && kind != ckKeyPickList) || !MayModify())
        return false;
    const std::optional<TTextChange> change =
        text.isEmpty() ? std::nullopt : CompleteInput(Column(), SplitText(), text, pasted);
    if (change && Take(change->edit))
        Select(int(Text().size()), change->completed ? change->caret - int(Text().size()) : 0);
    return change || IsBoundToList(Column());
}

void TDataGridInplaceEdit::DeleteInBoundCell(bool backwards) {
    TSplitText text = SplitText();
    if (!backwards && text.before.isEmpty() && text.after.isEmpty())
        return ClearBoundCell();
    if (!Column().OnNotInList) {
        // The text must stay one of the list's; the next letter typed replaces all behind the caret.
        if (backwards)
            Select(SelStart() - 1, 0);
        return;
    }
    if (backwards)
        text.before.chop(1);
    if (text.before + text.after != Text() && Take(EditForText(Column(), text.before + text.after)))
        Select(int(text.before.size()), 0);
}

void TDataGridInplaceEdit::ClearBoundCell() {
    const TField& field = *Column().Field();
    if (IsLookup(&field) && Column().CanModifyCell(true))
        AssignKeyToFields(*field.DataSet(), field.KeyFields(), {});
    Take({});
}

void TDataGridInplaceEdit::Step(double increment) {
    if (ReadOnly())
        return;
    if (grid_.DataLink().Modified())
        grid_.DataLink().UpdateRecord();
    Column().StepFieldValue(increment);
}

// The list

void TDataGridInplaceEdit::DropDown() {
    if (ActiveList() || !isVisible())
        return;
    listColumn_ = grid_.SelectedIndex();
    dropDown_.Show(style_, Column(), look_, {Text(), grid_.PendingKeyValue()});
    setFocus();
}

void TDataGridInplaceEdit::CloseUp(bool accept) {
    if (!ActiveList())
        return;
    const std::optional<TCellEdit> choice = accept ? dropDown_.Choice(Column()) : std::nullopt;
    const std::optional<TCellDropDown::TUserSize> size = dropDown_.Hide();
    if (TColumn* column = grid_.ColumnAt(listColumn_); column && size) {
        column->SetDropDownRows(size->rows);
        column->SetDropDownWidth(size->width);
    }
    if (Text() != grid_.PendingText())
        ShowWhole(grid_.PendingText());
    if (!choice)
        return;
    if (style_ != iesDateCalendar)
        Take(*choice);
    else if (!ReadOnly() && Column().CanModifyCell(true))
        Column().WriteCellValue(choice->text, choice->key, false);
}

// The keys

bool TDataGridInplaceEdit::DoDropDownKeys(int key, Qt::KeyboardModifiers modifiers) {
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool toggles = alt && (key == Qt::Key_Up || key == Qt::Key_Down);
    if (!ActiveList()) {
        const bool drops = toggles || (key == Qt::Key_Return && modifiers == Qt::ControlModifier);
        if (drops)
            DropDown();
        return drops;
    }
    if (toggles || (!alt && (key == Qt::Key_Return || key == Qt::Key_Escape))) {
        CloseUp(key != Qt::Key_Escape);
        return true;
    }
    if (!dropDown_.Navigate(key, modifiers))
        return false;
    if (const auto choice = dropDown_.Choice(Column()); choice && style_ != iesDateCalendar && choice->text != Text())
        ShowWhole(choice->text);
    return true;
}

bool TDataGridInplaceEdit::DoShortCuts(const QKeySequence& keys) {
    const TSpecRow& special = Column().DropDownSpecRow();
    if (style_ == iesDataList && special.Visible() && keys == special.ShortCut()) {
        Take({SpecRowText(Column()), special.Value()});
        return true;
    }
    for (int index = 1; const TGridEditButton* button = ExtraButton(index); ++index) {
        if (button->Visible() && keys == button->ShortCut()) {
            bool autoRepeat = false;
            ButtonDown(index, true, autoRepeat);
            ButtonClick(index);
            return true;
        }
    }
    return false;
}

bool TDataGridInplaceEdit::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    modifiers.setFlag(Qt::KeypadModifier, false);
    if ((HasList() && DoDropDownKeys(key, modifiers)) || DoShortCuts(QKeyCombination(modifiers, Qt::Key(key))))
        return true;
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if ((key == Qt::Key_Backspace || (key == Qt::Key_Delete && !control)) && IsBoundToList(Column()) && MayModify()) {
        DeleteInBoundCell(key == Qt::Key_Backspace);
        return true;
    }
    if ((key == Qt::Key_Return && !control && grid_.Has(dghEnterAsTab)) ||
        (key == Qt::Key_F && modifiers == Qt::ControlModifier && grid_.Has(dghIncSearch))) {
        GridKeyDown(key, modifiers);
        return true;
    }
    return TInplaceEdit::KeyDown(key, modifiers);
}

bool TDataGridInplaceEdit::KeyPress(QChar key) {
    // This is how a Backspace arrives that has opened the editor.
    if (key == u'\b' && IsBoundToList(Column()))
        return true;
    if (!key.isPrint())
        return (key == u'\n' && !MultiLine()) || TInplaceEdit::KeyPress(key);
    if (grid_.Input().Keyboard.TypingSearches())
        return GridKeyPress(key);
    return DoTyping(key) || TInplaceEdit::KeyPress(key);
}

bool TDataGridInplaceEdit::DoTyping(const QString& text) {
    if (HasList() && Column().AutoDropDown())
        DropDown();
    return InputText(text, false);
}

bool TDataGridInplaceEdit::Paste(const QString& text) {
    return IsBoundToList(Column()) && InputText(text, true);
}

bool TDataGridInplaceEdit::ForGrid(int key, Qt::KeyboardModifiers modifiers) const {
    if (!MultiLine() || (key != Qt::Key_Up && key != Qt::Key_Down))
        return TInplaceEdit::ForGrid(key, modifiers);
    const bool atEdge = key == Qt::Key_Up ? CaretOnFirstLine() : CaretOnLastLine();
    return grid_.Has(dgAlwaysShowEditor) && (atEdge || SplitText().after.isEmpty());
}

// The mouse

TEditButtonControl* TDataGridInplaceEdit::CreateEditButtonControl() {
    return new TEditButtonControl(*buttons_);
}

TEditButtonControl* TDataGridInplaceEdit::MakeButton(int index) {
    TEditButtonControl* control = CreateEditButtonControl();
    control->OnDown = [this, index](bool topButton, bool& autoRepeat) { ButtonDown(index, topButton, autoRepeat); };
    connect(control, &TEditButtonControl::OnClick, this, [this, index] { ButtonClick(index); });
    connect(control, &TEditButtonControl::OnMouseMove, this,
            [this, control](QPoint point) { ButtonMouseMove(*control, point); });
    connect(control, &TEditButtonControl::OnMouseUp, this,
            [this, control](QPoint point) { ButtonMouseUp(*control, point); });
    return control;
}

const TGridEditButton* TDataGridInplaceEdit::ExtraButton(int index) const {
    const TColumn* column = grid_.SelectedColumn();
    return column && index >= 1 && index <= column->EditButtons().Count() ? &column->EditButtons()[index - 1] : nullptr;
}

bool TDataGridInplaceEdit::PressButtonAt(QPoint point) {
    auto* control = qobject_cast<TEditButtonControl*>(childAt(mapFromParent(point)));
    if (control)
        control->TakeOverPress(*parentWidget(), point);
    return control != nullptr;
}

void TDataGridInplaceEdit::EditButtonAction(bool lowerButton) {
    if (style_ == iesUpDown) {
        // Up means a greater number, but an earlier entry of a list.
        const bool forward = lowerButton != (Column().GetColumnKind() == ckPlain);
        Step(forward ? Column().Increment() : -Column().Increment());
    } else if (!ActiveList()) {
        DropDown();
        pressDroppedList_ = true;
    }
}

void TDataGridInplaceEdit::ButtonDown(int index, bool topButton, bool& autoRepeat) {
    if (index >= buttons_->Count())
        return;
    setFocus();
    TEditButtonControl& control = buttons_->Control(index);
    bool handled = false;
    // Each handler may change the columns or close the editor, so nothing is held across one.
    if (const TGridEditButton* button = ExtraButton(index); button && button->OnDown)
        button->OnDown(&control, topButton, autoRepeat, handled);
    if (const TGridEditButton* button = ExtraButton(index); !handled && button && button->DropdownMenu()) {
        TPopupMenu* menu = button->DropdownMenu();
        const bool shown = menu->DropDown(control, dmpBottom);
        control.CancelMode();
        if (shown) {
            // The menu does not hold up this press as a modal one would: the press goes on when the menu is closed.
            const TGridCoord cell{grid_.Col(), grid_.Row()};
            connect(menu, &QMenu::aboutToHide, this, GuardedSlot([this, index, topButton, cell] {
                        bool autoRepeat = false;
                        if (TGridCoord{grid_.Col(), grid_.Row()} == cell)
                            FinishButtonDown(index, topButton, autoRepeat, false);
                    }),
                    Qt::SingleShotConnection);
            return;
        }
    }
    FinishButtonDown(index, topButton, autoRepeat, handled);
}

void TDataGridInplaceEdit::FinishButtonDown(int index, bool topButton, bool& autoRepeat, bool handled) {
    if (const TColumn* column = grid_.SelectedColumn(); column && column->OnEditButtonDown && index < buttons_->Count())
        column->OnEditButtonDown(&buttons_->Control(index), topButton, autoRepeat, handled);
    if (!handled && isVisible())
        EditButtonAction(!topButton);
}

void TDataGridInplaceEdit::ButtonClick(int index) {
    const bool droppedList = std::exchange(pressDroppedList_, false);
    if (index >= buttons_->Count())
        return;
    TEditButtonControl* control = &buttons_->Control(index);
    bool handled = false;
    if (index != TEditButtonBar::BuiltIn) {
        if (const TGridEditButton* button = ExtraButton(index); button && button->OnClick)
            button->OnClick(control, handled);
        return;
    }
    if (style_ == iesEllipsis || style_ == iesDropDown)
        grid_.EditButtonClick();
    if (const TColumn* column = grid_.SelectedColumn(); column && column->OnEditButtonClick)
        column->OnEditButtonClick(control, handled);
    if (!droppedList)
        CloseUp(false);
}

void TDataGridInplaceEdit::ButtonMouseMove(TEditButtonControl& control, QPoint point) {
    if (dropDown_.DragTo(control.mapToGlobal(point)))
        control.CancelMode();
}

void TDataGridInplaceEdit::ButtonMouseUp(TEditButtonControl& control, QPoint point) {
    if (dropDown_.EndDrag(control.mapToGlobal(point)) || !control.rect().contains(point))
        pressDroppedList_ = false;
}

void TDataGridInplaceEdit::DblClick(Qt::KeyboardModifiers modifiers) {
    if (Column().DblClickNextVal())
        Step(modifiers.testFlag(Qt::ShiftModifier) ? -1 : 1);
    TInplaceEdit::DblClick(modifiers);
}

bool TDataGridInplaceEdit::event(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        buttons_->SetActive(event->type() == QEvent::Enter || hasFocus());
    else if (event->type() == QEvent::LayoutDirectionChange)
        BoundsChanged();
    return TInplaceEdit::event(event);
}

bool TDataGridInplaceEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        buttons_->SetActive(event->type() == QEvent::FocusIn || underMouse());
    if (event->type() == QEvent::InputMethod) {
        const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!text.isEmpty() && DoTyping(text))
            return true;
    }
    return TInplaceEdit::eventFilter(watched, event);
}

}  // namespace grid
