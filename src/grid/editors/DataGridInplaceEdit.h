// The data grid's cell editor: a text with buttons, a drop-down list and completion from that list. What the user
// makes of it goes to the grid's pending edit, which the grid writes to the record. The grid owns it.
#pragma once

#include "grid/editors/CellDropDown.h"
#include "grid/editors/EditButtonBar.h"
#include "grid/editors/ListCompletion.h"
#include "platform/ui/grid/InplaceEdit.h"

namespace grid {

class TCustomDataGrid;

class TDataGridInplaceEdit : public TInplaceEdit, public TDropDownOwner {
    Q_OBJECT

public:
    explicit TDataGridInplaceEdit(TCustomDataGrid& grid);

    TInplaceEditStyle EditStyle() const { return style_; }
    TEditButtonBar& Buttons() const { return *buttons_; }

    // The list or calendar that is shown; null when none is.
    QWidget* ActiveList() const { return dropDown_.Window(); }
    void DropDown();
    void CloseUp(bool accept) override;

    // For a press on a button that the cell showed before the editor covered it: presses the editor's button at that
    // point of the grid's viewport, and lets it have the mouse until the release. False when there is none.
    bool PressButtonAt(QPoint point);

protected:
    virtual TEditButtonControl* CreateEditButtonControl();
    // Steps the value for an up-down cell, otherwise drops the list.
    virtual void EditButtonAction(bool lowerButton);
    // The index is the button's place in the bar.
    virtual void ButtonDown(int index, bool topButton, bool& autoRepeat);
    virtual void ButtonClick(int index);
    virtual void ButtonMouseMove(TEditButtonControl& control, QPoint point);
    virtual void ButtonMouseUp(TEditButtonControl& control, QPoint point);
    // Completes a typed or pasted text from the cell's list. False leaves it to ordinary editing.
    virtual bool InputText(const QString& text, bool pasted);

    void UpdateContents() override;
    void BoundsChanged() override;
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool KeyPress(QChar key) override;
    bool ForGrid(int key, Qt::KeyboardModifiers modifiers) const override;
    bool Paste(const QString& text) override;
    void DblClick(Qt::KeyboardModifiers modifiers) override;
    void FocusLost(Qt::FocusReason) override { CloseUp(false); }
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The editor is only shown in a column.
    TColumn& Column() const;
    // Null for the built-in button.
    const TGridEditButton* ExtraButton(int index) const;
    TEditButtonControl* MakeButton(int index);
    bool HasList() const;
    bool MayModify() const;
    TSplitText SplitText() const;

    // What a press of a button does after the button's own handler and menu.
    void FinishButtonDown(int index, bool topButton, bool& autoRepeat, bool handled);
    bool DoDropDownKeys(int key, Qt::KeyboardModifiers modifiers);
    bool DoShortCuts(const QKeySequence& keys);
    // For what a key or an input method has typed. False leaves it to ordinary editing.
    bool DoTyping(const QString& text);
    void DeleteInBoundCell(bool backwards);
    void ClearBoundCell();
    // Puts the record into edit and makes this the editor's text and the grid's pending edit; false when refused.
    bool Take(const TCellEdit& edit);
    void TextEdited();
    void ShowWhole(const QString& text);
    void Step(double increment);

    TCustomDataGrid& grid_;
    TInplaceEditStyle style_ = iesSimple;
    TColCellParams look_;
    TEditButtonBar* buttons_;
    TCellDropDown dropDown_{*this, *this};
    // The data column whose list is shown.
    int listColumn_ = -1;
    // The click that ends this press must not close the list again.
    bool pressDroppedList_ = false;
};

}  // namespace grid
