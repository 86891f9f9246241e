#include "kit/controls/ComboEdit.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>

#include "platform/ui/Application.h"
#include "platform/ui/EditExit.h"

namespace kit {

namespace {

constexpr int InitialHeight = 21;
constexpr int InitialButtonWidth = 21;
constexpr int BorderWidth = 2;
constexpr int RoomAroundGlyph = 6;

// A thin caret is lost among bold letters, and only a style can widen it.
class TWideCaretStyle : public QProxyStyle {
public:
    TWideCaretStyle() : QProxyStyle(QApplication::style()->name()) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_TextCursorWidth ? 2 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

TCustomComboEdit::TCustomComboEdit(QWidget* parent) : QLineEdit(parent) {
    resize(121, InitialHeight);
    SetButtonWidth(InitialButtonWidth);
    UpdateCaret();
    connect(this, &QLineEdit::textChanged, this, GuardedSlot([this] { Change(); }));
}

TCustomComboEdit::~TCustomComboEdit() {
    // A dying window is closed first, which must not reach what is left of the edit.
    popupVisible_ = false;
}

void TCustomComboEdit::SetColor(TColor color) {
    color_ = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color.ToQColor());
    setPalette(colors);
}

void TCustomComboEdit::SetBorderStyle(TBorderStyle style) {
    setFrame(style != bsNone);
    PlaceButton();
}

void TCustomComboEdit::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    setAlignment(ToQtAlignment(alignment));
}

void TCustomComboEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    UpdateTextLock();
}

void TCustomComboEdit::SetDirectInput(bool direct) {
    directInput_ = direct;
    UpdateTextLock();
}

void TCustomComboEdit::UpdateTextLock() {
    setReadOnly(TextLocked() || !directInput_ || lockedByPopup_);
}

void TCustomComboEdit::SetButtonWidth(int width) {
    if (isVisible() && width >= this->width() - (hasFrame() ? 2 * BorderWidth : 0))
        return;
    button_.resize(std::max(width, 0), button_.height());
    button_.setVisible(width > 1);
    PlaceButton();
    if (glyphKind_ == gkEllipsis)
        RebuildGlyph();
}

void TCustomComboEdit::PlaceButton() {
    const int border = hasFrame() ? BorderWidth : 0;
    button_.setGeometry(width() - ButtonWidth() - border, border, ButtonWidth(), height() - 2 * border);
    const QMargins margins(0, 0, ButtonWidth() > 1 ? ButtonWidth() : 0, 0);
    if (margins != textMargins())
        setTextMargins(margins);
}

void TCustomComboEdit::SetGlyphKind(TGlyphKind kind) {
    glyphKind_ = kind;
    RebuildGlyph();
    if (kind == gkDropDown) {
        SetButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    } else if (kind == gkDefault) {
        const int glyphWidth = int(Glyph().deviceIndependentSize().width()) / NumGlyphs();
        SetButtonWidth(std::max(glyphWidth + RoomAroundGlyph, ButtonWidth()));
    }
}

void TCustomComboEdit::RebuildGlyph() {
    if (glyphKind_ == gkCustom)
        return;
    if (glyphKind_ == gkDefault)
        button_.SetGlyph(GetDefaultBitmap());
    else
        button_.SetGlyph(glyphKind_ == gkDropDown ? button_.DropDownGlyph() : button_.EllipsisGlyph());
    SetNumGlyphs(1);
}

void TCustomComboEdit::SetGlyph(const QPixmap& glyph) {
    glyphKind_ = gkCustom;
    button_.SetGlyph(glyph);
}

void TCustomComboEdit::SetNumGlyphs(int count) {
    // The built-in glyphs know their own number.
    button_.SetNumGlyphs(glyphKind_ == gkCustom ? count : glyphKind_ == gkDefault ? DefNumGlyphs() : 1);
}

void TCustomComboEdit::SetPopup(std::unique_ptr<TPopupWindow> popup) {
    PopupCloseUp(false);
    popup_ = std::move(popup);
    if (popup_)
        connect(popup_.get(), &TPopupWindow::OnCloseUp, this, &TCustomComboEdit::PopupCloseUp);
}

void TCustomComboEdit::EditButtonClick() {
    if (!ReadOnly() || alwaysEnableButton_)
        ButtonClick();
}

void TCustomComboEdit::ButtonClick() {
    emit OnButtonClick();
    if (popupVisible_)
        PopupCloseUp(false);
    else
        PopupDropDown(true);
}

void TCustomComboEdit::PopupDropDown(bool disableEdit) {
    if (!popup_ || ReadOnly() || popupVisible_)
        return;
    setFocus();
    // A window does not inherit the reading direction.
    popup_->setLayoutDirection(layoutDirection());
    SetPopupValue(Text());
    popupVisible_ = true;
    lockedByPopup_ = disableEdit;
    UpdateTextLock();
    const QRect bounds(mapToGlobal(QPoint()), size());
    ShowPopup(PopupOrigin(bounds, popup_->size(), popupAlign_, screen()->availableGeometry()));
}

void TCustomComboEdit::PopupCloseUp(bool accept) {
    // Once the window is hidden, the closing is already under way.
    if (!popupVisible_ || popup_->isHidden())
        return;
    const auto closed = qScopeGuard([this] { popupVisible_ = false; });
    QVariant value = GetPopupValue();
    HidePopup();
    lockedByPopup_ = false;
    UpdateTextLock();
    if (accept && AcceptPopup(value) && EditCanModify()) {
        AcceptValue(value);
        if (hasFocus())
            selectAll();
    }
}

void TCustomComboEdit::AcceptValue(const QVariant& value) {
    if (value.toString() == Text())
        return;
    SetText(value.toString());
    setModified(true);
    emit OnChange();
}

void TCustomComboEdit::Change() {
    if (popupVisible_)
        PopupChange();
    else
        emit OnChange();
}

bool TCustomComboEdit::KeyDown(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (popupVisible_ && (enter || event.key() == Qt::Key_Escape)) {
        PopupCloseUp(enter);
        return true;
    }
    const QKeyCombination key(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    if (key != clickKey_ || ButtonWidth() == 0)
        return false;
    EditButtonClick();
    return true;
}

void TCustomComboEdit::keyPressEvent(QKeyEvent* event) {
    // The line edit leaves Enter and Escape to the form's default and cancel buttons.
    if (!Application().Deliver(*event, [&] { return KeyDown(*event); }))
        QLineEdit::keyPressEvent(event);
}

void TCustomComboEdit::mousePressEvent(QMouseEvent* event) {
    PopupCloseUp(false);
    QLineEdit::mousePressEvent(event);
}

void TCustomComboEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (std::exchange(entered_, true))
        return;
    if (autoSelect_ && event->reason() != Qt::MouseFocusReason)
        selectAll();
    else
        deselect();
    emit OnEnter();
}

void TCustomComboEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        PopupCloseUp(false);
    if (IsExit(*event) && TryExit(*this, *event, [this] { DoExit(); })) {
        entered_ = false;
        emit OnExit();
    }
}

void TCustomComboEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int textHeight = std::min(fontMetrics().height(), QFontMetrics(QApplication::font()).height());
    if (const int least = 2 * BorderWidth + textHeight + 1; height() < least)
        resize(width(), least);
    PlaceButton();
}

void TCustomComboEdit::hideEvent(QHideEvent* event) {
    PopupCloseUp(false);
    QLineEdit::hideEvent(event);
}

void TCustomComboEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateCaret();
}

void TCustomComboEdit::UpdateCaret() {
    if (font().bold() && !wideCaret_) {
        wideCaret_ = new TWideCaretStyle;
        wideCaret_->setParent(this);
    }
    if (wideCaret_)
        setStyle(font().bold() ? wideCaret_ : nullptr);
}

}  // namespace kit
