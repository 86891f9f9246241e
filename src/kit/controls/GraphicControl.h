// What the label and the speed button have in common: a caption with its accelerator, a font with a colour, and
// knowing whether the mouse is over them. Neither ever takes the keyboard.
#pragma once

#include <QWidget>

#include "platform/core/Alignment.h"
#include "platform/ui/ControlFont.h"

namespace kit {

class TKitGraphicControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TFont* Font READ Font)

public:
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { Change(alignment_, alignment); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { Change(wordWrap_, wrap); }
    // Whether the background is left as the parent has painted it.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { Change(transparent_, transparent); }
    // Follows the parent's font until it is changed.
    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }

    // True when the control is enabled and under the mouse, and the program is in the foreground.
    bool MouseInControl() const { return mouseInControl_; }

signals:
    void OnMouseEnter();
    void OnMouseLeave();
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);

protected:
    TKitGraphicControl(QWidget* parent, TAlignment alignment);

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        AppearanceChanged();
    }
    virtual void AppearanceChanged();

    virtual QKeySequence AcceleratorKey() const;
    void UpdateAccelerator();
    virtual void Accelerate() = 0;

    // The alignment, for the reading direction, and the word wrap, as flags for QPainter::drawText.
    int TextFlags() const;

    // True from a press of the left button on the control to its release.
    bool Dragging() const { return dragging_; }
    void StopDragging() { dragging_ = false; }
    void SetMouseInControl(bool inside);
    void UpdateTracking();
    virtual void MouseEnter();
    virtual void MouseLeave();
    // The left button, pressed on the control, has been let go.
    virtual void Released(bool inside) = 0;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    TAlignment alignment_;
    bool wordWrap_ = false;
    bool transparent_ = false;
    TControlFont font_{*this};
    int shortcutId_ = 0;
    bool mouseInControl_ = false;
    bool dragging_ = false;
};

}  // namespace kit
