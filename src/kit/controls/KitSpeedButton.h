// A button that never takes the focus: flat or raised, with a glyph for each state, a drop-down menu, groups in which
// one button stays down, and clicks that repeat while it is held.
#pragma once

#include <QAction>
#include <QPointer>
#include <QTimer>

#include "kit/controls/GraphicControl.h"
#include "platform/ui/Form.h"
#include "platform/ui/buttons/ButtonLayout.h"
#include "platform/ui/buttons/DropDownMenu.h"
#include "platform/ui/buttons/GlyphStrip.h"

namespace kit {

struct TSpeedButtonLook;

using TKitDropDownMenuPos = TDropDownMenuPos;

class TKitSpeedButton : public TKitGraphicControl {
    Q_OBJECT
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)

public:
    explicit TKitSpeedButton(QWidget* parent = nullptr);

    // Up to five images side by side: up, disabled, down, staying down, and flat at rest.
    const QPixmap& Glyph() const { return glyph_.Glyph(); }
    void SetGlyph(const QPixmap& glyph);
    int NumGlyphs() const { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(int count);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout) { Change(layout_, layout); }
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing) { Change(spacing_, spacing); }
    TButtonStyle Style() const { return style_; }
    void SetStyle(TButtonStyle style) { Change(style_, style); }
    bool Flat() const { return flat_; }
    void SetFlat(bool flat) { Change(flat_, flat); }
    // Whether a flat button's glyph is grey while the mouse is away.
    bool GrayedInactive() const { return grayedInactive_; }
    void SetGrayedInactive(bool grayed) { Change(grayedInactive_, grayed); }

    // The buttons of one parent with the same index other than 0 make a group. Only these can stay down.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool Down() const { return down_; }
    void SetDown(bool down);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow);

    // Whether the click repeats while the button is held; the times are in milliseconds.
    bool AllowTimer() const { return allowTimer_; }
    void SetAllowTimer(bool allow);
    quint16 InitPause() const { return initPause_; }
    void SetInitPause(quint16 pause) { initPause_ = pause; }
    quint16 RepeatInterval() const { return repeatInterval_; }
    void SetRepeatInterval(quint16 interval) { repeatInterval_ = interval; }

    TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(TPopupMenu* menu);
    TKitDropDownMenuPos MenuPosition() const { return menuPosition_; }
    void SetMenuPosition(TKitDropDownMenuPos position) { menuPosition_ = position; }
    bool MarkDropDown() const { return markDropDown_; }
    void SetMarkDropDown(bool mark) { Change(markDropDown_, mark); }
    // Opens the menu, also one that does not pop up automatically. False when there is none to open.
    bool ShowDropDownMenu();

    // The button takes the action's text, hint, state and, unless it has a glyph, its icon; a click triggers it.
    QAction* Action() const { return action_; }
    void SetAction(QAction* action);
    TModalResult ModalResult() const { return modalResult_; }
    // Also a result without a name, such as a settings file may give.
    void SetModalResult(int result) { modalResult_ = TModalResult(result); }

    virtual void Click();
    // Never Inactive.
    TGlyphState State() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void Accelerate() override { Click(); }
    void Released(bool inside) override;
    void MouseEnter() override;
    void MouseLeave() override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TSpeedButtonLook Look() const;
    void NotifyGroup();
    void FollowAction();
    void MenuClosed();
    void Repeat();
    // Whether the left button still holds the button pressed; ends a press whose release has gone elsewhere.
    bool Held();

    TGlyphStrip glyph_{5};
    bool glyphIsActions_ = false;
    TButtonLayout layout_ = blGlyphTop;
    int margin_ = AutomaticGap;
    int spacing_ = 1;
    TButtonStyle style_ = bsAutoDetect;
    bool flat_ = false;
    bool grayedInactive_ = true;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
    bool allowTimer_ = false;
    quint16 initPause_ = 500;
    quint16 repeatInterval_ = 100;
    QTimer repeatTimer_{this};
    QPointer<TPopupMenu> dropDownMenu_;
    TKitDropDownMenuPos menuPosition_ = dmpBottom;
    bool markDropDown_ = true;
    bool menuTracking_ = false;
    // While dragging: whether the mouse is over the button.
    bool heldInside_ = false;
    QPointer<QAction> action_;
    TModalResult modalResult_ = mrNone;
};

class TKitTimerSpeedButton : public TKitSpeedButton {
    Q_OBJECT

public:
    explicit TKitTimerSpeedButton(QWidget* parent = nullptr);
};

}  // namespace kit
