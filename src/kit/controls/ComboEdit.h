// A line edit with a button at its right edge, which opens a pop-up window or whatever a descendant makes of it.
#pragma once

#include <memory>

#include <QKeyCombination>
#include <QLineEdit>

#include "kit/controls/EditButton.h"
#include "kit/controls/PopupWindow.h"

namespace kit {

enum TGlyphKind { gkCustom, gkDefault, gkDropDown, gkEllipsis };

class TCustomComboEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)

public:
    explicit TCustomComboEdit(QWidget* parent = nullptr);
    ~TCustomComboEdit() override;

    virtual QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBorderStyle BorderStyle() const { return hasFrame() ? bsSingle : bsNone; }
    void SetBorderStyle(TBorderStyle style);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    // Whether coming into the edit by keyboard selects its text.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool select) { autoSelect_ = select; }

    // Locks the text, the pop-up and, unless it is always enabled, the button.
    bool ReadOnly() const { return GetReadOnly(); }
    virtual void SetReadOnly(bool readOnly);
    // Whether the text can be typed, and not only chosen.
    bool DirectInput() const { return directInput_; }
    void SetDirectInput(bool direct);
    bool AlwaysEnableButton() const { return alwaysEnableButton_; }
    void SetAlwaysEnableButton(bool always) { alwaysEnableButton_ = always; }

    TEditButton& Button() { return button_; }
    QString ButtonHint() const { return button_.toolTip(); }
    void SetButtonHint(const QString& hint) { button_.setToolTip(hint); }
    // A width below 2 hides the button; one that would fill a visible edit is refused.
    int ButtonWidth() const { return button_.width(); }
    void SetButtonWidth(int width);
    QKeyCombination ClickKey() const { return clickKey_; }
    void SetClickKey(QKeyCombination key) { clickKey_ = key; }
    TGlyphKind GlyphKind() const { return glyphKind_; }
    void SetGlyphKind(TGlyphKind kind);
    const QPixmap& Glyph() const { return button_.Glyph(); }
    void SetGlyph(const QPixmap& glyph);
    int NumGlyphs() const { return button_.NumGlyphs(); }
    void SetNumGlyphs(int count);

    TPopupWindow* Popup() const { return popup_.get(); }
    bool PopupVisible() const { return popupVisible_; }
    TPopupAlign PopupAlign() const { return popupAlign_; }
    void SetPopupAlign(TPopupAlign align) { popupAlign_ = align; }
    void PopupCloseUp(bool accept);
    // What the button and its key do.
    void EditButtonClick();

signals:
    void OnButtonClick();
    void OnChange();
    void OnEnter();
    void OnExit();

protected:
    void SetPopup(std::unique_ptr<TPopupWindow> popup);

    // The glyph of gkDefault, and the number of its images.
    virtual QPixmap GetDefaultBitmap() const { return {}; }
    virtual int DefNumGlyphs() const { return 1; }

    virtual void ButtonClick();
    virtual void PopupDropDown(bool disableEdit);
    virtual void ShowPopup(QPoint origin) { popup_->Show(origin); }
    virtual void HidePopup() { popup_->Hide(); }
    virtual void SetPopupValue(const QVariant& value) { popup_->SetValue(value); }
    virtual QVariant GetPopupValue() const { return popup_->GetValue(); }
    // May change the chosen value, or refuse it.
    virtual bool AcceptPopup(QVariant& /*value*/) { return true; }
    virtual void AcceptValue(const QVariant& value);
    // Comes in place of OnChange while the pop-up is shown.
    virtual void PopupChange() {}
    virtual void Change();

    virtual bool GetReadOnly() const { return readOnly_; }
    // Whether typing is pointless; a descendant whose answer changes calls UpdateTextLock.
    virtual bool TextLocked() const { return ReadOnly(); }
    void UpdateTextLock();
    // Asked just before a chosen value is stored.
    virtual bool EditCanModify() { return !ReadOnly(); }

    // True when the key was used.
    virtual bool KeyDown(const QKeyEvent& event);
    // The user leaves for another control. Throwing keeps the user here.
    virtual void DoExit() {}

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceButton();
    void RebuildGlyph();
    void UpdateCaret();

    TEditButton button_{*this};
    std::unique_ptr<TPopupWindow> popup_;
    QStyle* wideCaret_ = nullptr;
    TColor color_ = clWindow;
    TAlignment alignment_ = taLeftJustify;
    QKeyCombination clickKey_{Qt::AltModifier, Qt::Key_Down};
    TGlyphKind glyphKind_ = gkCustom;
    TPopupAlign popupAlign_ = epaRight;
    bool autoSelect_ = true;
    bool readOnly_ = false;
    bool directInput_ = true;
    bool alwaysEnableButton_ = false;
    bool popupVisible_ = false;
    bool lockedByPopup_ = false;
    bool entered_ = false;
};

}  // namespace kit
