// A button inside an editor. It never takes the keyboard, and repeats while it is held if its handler wishes.
#pragma once

#include <functional>

#include <QTimer>
#include <QWidget>

#include "grid/editors/EditButtons.h"

namespace grid {

class TEditButtonControl : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize NaturalSize{10, 17};
    // In milliseconds.
    static constexpr int FirstRepeatPause = 400;
    static constexpr int RepeatPause = 100;

    explicit TEditButtonControl(QWidget& editor);

    TEditButtonStyle Style() const { return style_; }
    void SetStyle(TEditButtonStyle style) { Change(style_, style); }
    bool Flat() const { return flat_; }
    void SetFlat(bool flat) { Change(flat_, flat); }
    // The editor has the keyboard, or the mouse is over it.
    bool Active() const { return active_; }
    void SetActive(bool active) { Change(active_, active); }
    bool AlwaysDown() const { return alwaysDown_; }
    void SetAlwaysDown(bool alwaysDown) { Change(alwaysDown_, alwaysDown); }
    void SetParentColor(TColor color) { Change(parentColor_, color); }
    void SetGlyphs(const TGlyphStrip& glyphs);

    TButtonPart DownButton() const { return alwaysDown_ ? TButtonPart::Upper : down_; }
    // Lets go of the button without a click.
    void CancelMode();
    // Acts as if the press that `receiver` has got had come here, and takes its mouse moves until the release.
    void TakeOverPress(QWidget& receiver, QPoint point);

    // Fires on the press and then on every repetition, for as long as it leaves `autoRepeat` set.
    std::function<void(bool topButton, bool& autoRepeat)> OnDown;

signals:
    void OnClick();
    // Both follow a left button that was pressed here, even after CancelMode. The release is told before the click.
    void OnMouseMove(QPoint point);
    void OnMouseUp(QPoint point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    template <class T>
    void Change(T& member, T value) {
        if (member == value)
            return;
        member = value;
        update();
    }
    void Press(QPoint point);
    void Drag(QPoint point);
    void Release(QPoint point);
    TButtonPart PartAt(QPoint point) const;
    // Fires OnDown; true when it is to be repeated.
    bool FireDown();
    void Repeat();

    TEditButtonStyle style_ = ebsDropDown;
    TGlyphStrip glyphs_{TGridEditButton::MaxGlyphs};
    TColor parentColor_ = clWindow;
    bool flat_ = false;
    bool active_ = false;
    bool alwaysDown_ = false;
    // The part on which the press began, and the same while the mouse is still over it.
    TButtonPart held_ = TButtonPart::None;
    TButtonPart down_ = TButtonPart::None;
    QTimer repeatTimer_{this};
};

}  // namespace grid
