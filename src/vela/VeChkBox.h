// A check box or radio button with three states, a font of its own under the mouse and a one-step undo.
#pragma once

#include <QWidget>

#include "platform/core/Alignment.h"
#include "platform/ui/ControlFont.h"
#include "platform/ui/buttons/CheckBoxState.h"

namespace vela {

class TvelaCustomCheckBox : public QWidget {
    Q_OBJECT

public:
    enum TvelaCheckAlign { baTop, baCenter, baBottom };
    Q_ENUM(TvelaCheckAlign)
    enum TvelaCheckBoxType { btCheckBox, btRadioButton };
    Q_ENUM(TvelaCheckBoxType)

    TCheckBoxState State() const { return state_; }
    // A radio button refuses cbGrayed; once checked, it unchecks the other radio buttons of its parent.
    void SetState(TCheckBoxState state);
    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    // Whether the user's toggling passes through cbGrayed.
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool allow) { allowGrayed_ = allow; }
    TvelaCheckBoxType Style() const { return style_; }
    void SetStyle(TvelaCheckBoxType style);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { Restyle(alignment_, alignment); }
    TvelaCheckAlign VertAlign() const { return vertAlign_; }
    void SetVertAlign(TvelaCheckAlign align) { Restyle(vertAlign_, align); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { Restyle(wordWrap_, wrap); }

    TFont* Font() { return &font_; }
    // Whether the control lights up under the mouse, and takes FontActive there.
    bool Alive() const { return alive_; }
    void SetAlive(bool alive) { Restyle(alive_, alive); }
    // Follows the parent's font until it or Font is changed.
    TFont* FontActive() { return &fontActive_; }

    // What a click, the space bar and the accelerator do.
    void Toggle();
    // Goes back to before the last toggle or undo, as far as being checked goes.
    void Undo();

    QSize sizeHint() const override;

signals:
    void OnChange();
    void OnUndo();

protected:
    explicit TvelaCustomCheckBox(QWidget* parent);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class T>
    void Restyle(T& member, const T& value) {
        member = value;
        updateGeometry();
        update();
    }
    bool Highlighted() const { return alive_ && underMouse() && isEnabled(); }
    void FollowParentFont();
    void FocusAndToggle();
    void DrawMark(QPainter& painter) const;

    TCheckBoxState state_ = cbUnchecked;
    TCheckBoxState undoState_ = cbUnchecked;
    bool allowGrayed_ = false;
    TvelaCheckBoxType style_ = btCheckBox;
    QString caption_;
    int shortcutId_ = 0;
    TAlignment alignment_ = taLeftJustify;
    TvelaCheckAlign vertAlign_ = baCenter;
    bool wordWrap_ = false;
    bool alive_ = false;
    TControlFont font_{*this};
    TFont fontActive_;
    bool ownFontActive_ = false;
};

using TvelaCheckAlign = TvelaCustomCheckBox::TvelaCheckAlign;
using enum TvelaCustomCheckBox::TvelaCheckAlign;
using TvelaCheckBoxType = TvelaCustomCheckBox::TvelaCheckBoxType;
using enum TvelaCustomCheckBox::TvelaCheckBoxType;

// The check box whose properties are found by name.
class TvelaCheckBox : public TvelaCustomCheckBox {
    Q_OBJECT
    Q_PROPERTY(TAlignments::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool Alive READ Alive WRITE SetAlive)
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(TFont* FontActive READ FontActive)
    Q_PROPERTY(TCheckBoxStates::TCheckBoxState State READ State WRITE SetState)
    Q_PROPERTY(TvelaCheckBoxType Style READ Style WRITE SetStyle)
    Q_PROPERTY(TvelaCheckAlign VertAlign READ VertAlign WRITE SetVertAlign)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    explicit TvelaCheckBox(QWidget* parent = nullptr) : TvelaCustomCheckBox(parent) {}
};

}  // namespace vela
