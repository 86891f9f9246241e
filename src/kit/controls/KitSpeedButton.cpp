#include "kit/controls/KitSpeedButton.h"

#include <utility>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "kit/controls/SpeedButtonPainter.h"
#include "platform/ui/Application.h"

namespace kit {

namespace {

constexpr QSize InitialSize(25, 25);
constexpr QSize ActionIconSize(16, 16);

}  // namespace

TKitSpeedButton::TKitSpeedButton(QWidget* parent) : TKitGraphicControl(parent, taCenter) {
    resize(InitialSize);
    setSizePolicy({QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::ToolButton});
    connect(&repeatTimer_, &QTimer::timeout, this, GuardedSlot(this, &TKitSpeedButton::Repeat));
}

void TKitSpeedButton::SetGlyph(const QPixmap& glyph) {
    glyph_.SetGlyph(glyph);
    glyphIsActions_ = false;
    AppearanceChanged();
}

void TKitSpeedButton::SetNumGlyphs(int count) {
    glyph_.SetNumGlyphs(count);
    AppearanceChanged();
}

void TKitSpeedButton::SetMargin(int margin) {
    if (margin >= AutomaticGap)
        Change(margin_, margin);
}

void TKitSpeedButton::SetGroupIndex(int index) {
    groupIndex_ = index;
    if (index == 0)
        Change(down_, false);
    NotifyGroup();
}

void TKitSpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0 || (!down && !allowAllUp_))
        return;
    Change(down_, down);
    NotifyGroup();
}

void TKitSpeedButton::SetAllowAllUp(bool allow) {
    allowAllUp_ = allow;
    NotifyGroup();
}

void TKitSpeedButton::NotifyGroup() {
    if (groupIndex_ == 0 || !parent())
        return;
    for (TKitSpeedButton* other : parent()->findChildren<TKitSpeedButton*>(Qt::FindDirectChildrenOnly)) {
        if (other == this || other->groupIndex_ != groupIndex_)
            continue;
        other->allowAllUp_ = allowAllUp_;
        if (down_)
            other->Change(other->down_, false);
    }
}

void TKitSpeedButton::SetAllowTimer(bool allow) {
    allowTimer_ = allow;
    if (!allow)
        repeatTimer_.stop();
}

void TKitSpeedButton::SetDropDownMenu(TPopupMenu* menu) {
    if (dropDownMenu_)
        dropDownMenu_->disconnect(this);
    dropDownMenu_ = menu;
    menuTracking_ = false;
    if (menu)
        connect(menu, &QMenu::aboutToHide, this, &TKitSpeedButton::MenuClosed);
    AppearanceChanged();
}

bool TKitSpeedButton::ShowDropDownMenu() {
    menuTracking_ = dropDownMenu_ && dropDownMenu_->DropDown(*this, menuPosition_);
    update();
    return menuTracking_;
}

// The menu has swallowed the release, so the press ends here, without a click.
void TKitSpeedButton::MenuClosed() {
    if (!std::exchange(menuTracking_, false))
        return;
    if (Dragging())
        SetDown(!down_);
    StopDragging();
    SetMouseInControl(false);
    update();
}

void TKitSpeedButton::SetAction(QAction* action) {
    if (action_)
        action_->disconnect(this);
    action_ = action;
    if (!action)
        return;
    connect(action, &QAction::changed, this, &TKitSpeedButton::FollowAction);
    FollowAction();
}

void TKitSpeedButton::FollowAction() {
    SetCaption(action_->text());
    setToolTip(action_->toolTip());
    setEnabled(action_->isEnabled());
    if (action_->isCheckable())
        SetDown(action_->isChecked());
    if (Glyph().isNull() || glyphIsActions_) {
        SetGlyph(action_->icon().pixmap(ActionIconSize));
        glyphIsActions_ = true;
    }
}

void TKitSpeedButton::Click() {
    const auto tell = [this, action = action_] {
        emit OnClick();
        if (action)
            action->trigger();
    };
    if (TForm* form = GetParentForm(this); form && modalResult_ != mrNone)
        form->SetModalResult(modalResult_, tell);
    else
        tell();
}

TGlyphState TKitSpeedButton::State() const {
    if (!isEnabled())
        return TGlyphState::Disabled;
    if (down_)
        return TGlyphState::Exclusive;
    return (menuTracking_ && dropDownMenu_) || (Dragging() && heldInside_) ? TGlyphState::Down : TGlyphState::Up;
}

QSize TKitSpeedButton::sizeHint() const {
    return SpeedButtonSize(fontMetrics(), Look()).expandedTo(InitialSize);
}

TSpeedButtonLook TKitSpeedButton::Look() const {
    const TGlyphState state = State();
    // A button pressed in is under the mouse, even when its open menu has taken the mouse away.
    const bool resting = flat_ && !MouseInControl() && state != TGlyphState::Down;
    // The grey glyph of a flat button at rest is grey whether the button is enabled or not; the caption tells.
    return {.state = state,
            .resting = resting,
            .flat = flat_,
            .newStyle = style_ != bsWin31,
            .transparent = Transparent(),
            .glyph = glyph_.Image(resting && grayedInactive_ ? TGlyphState::Inactive : state),
            .glyphSize = glyph_.Size(),
            .caption = Caption(),
            .captionFlags = TextFlags() | Qt::TextShowMnemonic,
            .captionColor = Font()->Color(),
            .dropDownMark = markDropDown_ && dropDownMenu_,
            .layout = layout_,
            .margin = margin_,
            .spacing = spacing_};
}

void TKitSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintSpeedButton(painter, rect(), Look());
}

void TKitSpeedButton::MouseEnter() {
    update();
    TKitGraphicControl::MouseEnter();
}

void TKitSpeedButton::MouseLeave() {
    update();
    TKitGraphicControl::MouseLeave();
}

void TKitSpeedButton::mousePressEvent(QMouseEvent* event) {
    if (menuTracking_ && dropDownMenu_)
        return;
    TKitGraphicControl::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    heldInside_ = true;
    update();
    const bool droppedDown = dropDownMenu_ && dropDownMenu_->AutoPopup() && ShowDropDownMenu();
    if (allowTimer_ && !droppedDown)
        repeatTimer_.start(initPause_);
}

void TKitSpeedButton::mouseMoveEvent(QMouseEvent* event) {
    if (Dragging()) {
        heldInside_ = rect().contains(event->pos());
        update();
    }
    TKitGraphicControl::mouseMoveEvent(event);
}

void TKitSpeedButton::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    if (down_ && event->button() == Qt::LeftButton)
        emit OnDblClick();
}

void TKitSpeedButton::Released(bool inside) {
    repeatTimer_.stop();
    update();
    // The click may open a window over the button, which must not look hot meanwhile.
    if (groupIndex_ == 0)
        SetMouseInControl(false);
    if (!inside)
        return;
    SetDown(!down_);
    Click();
}

void TKitSpeedButton::Repeat() {
    // Stopped meanwhile, so that a click that throws is not repeated.
    repeatTimer_.stop();
    if (!Held())
        return;
    if (State() == TGlyphState::Down) {
        const QPointer alive(this);
        Click();
        if (!alive)
            return;
    }
    if (Held() && allowTimer_)
        repeatTimer_.start(repeatInterval_);
}

bool TKitSpeedButton::Held() {
    // A modal window that a click has opened takes the release, which then never reaches the button.
    if (Dragging() && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        StopDragging();
        UpdateTracking();
        update();
    }
    return Dragging();
}

TKitTimerSpeedButton::TKitTimerSpeedButton(QWidget* parent) : TKitSpeedButton(parent) {
    SetStyle(bsWin31);
    SetAllowTimer(true);
}

}  // namespace kit
