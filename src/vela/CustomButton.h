// The base of the library's push buttons: the click with its sound, modal result and action, the colours, the paint
// events, and a plain look with a masked glyph left of the caption.
#pragma once

#include <functional>

#include <QAction>
#include <QPointer>
#include <QPushButton>

#include "platform/ui/ControlFont.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageList.h"
#include "vela/VeMultimedia.h"

namespace vela {

struct TButtonLook;
class TvelaCustomButton;

// The rectangle is the whole button; isDefault tells whether it has the keyboard.
using TvelaButtonPaintEvent =
    std::function<void(TvelaCustomButton& sender, QPainter& canvas, const QRect& rect, bool isDown, bool isDefault)>;

class TvelaCustomButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString ClickSound READ ClickSound WRITE SetClickSound)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool DrawFocus READ DrawFocus WRITE SetDrawFocus)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(TvelaSound* Sound READ Sound WRITE SetSound)

public:
    explicit TvelaCustomButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    TFont* Font() { return &font_; }
    // Of the face.
    TColor Color() const { return color_; }
    void SetColor(TColor color) { Change(color_, color); }
    bool DrawFocus() const { return drawFocus_; }
    void SetDrawFocus(bool draw) { Change(drawFocus_, draw); }

    // An image and its mask side by side. The list's images are read in the same way, and come first.
    const QPixmap& MaskedGlyph() const { return maskedGlyph_; }
    void SetMaskedGlyph(const QPixmap& glyph);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images) { Change(images_, QPointer(images)); }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { Change(imageIndex_, index); }

    // Whether Enter, or Escape, presses the button from anywhere on its form.
    bool Default() const { return isDefault(); }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel);
    TModalResult ModalResult() const { return modalResult_; }
    // Also a result without a name, such as a settings file may give.
    void SetModalResult(int result) { modalResult_ = TModalResult(result); }
    // The button takes the action's text, hint, enabled state and "ImageIndex" property; a click triggers it.
    QAction* Action() const { return action_; }
    void SetAction(QAction* action);

    // At first the form's sound component.
    TvelaSound* Sound() const { return sound_; }
    void SetSound(TvelaSound* sound) { sound_ = sound; }
    // A file name, or '#' and the name of a resource.
    QString ClickSound() const { return clickSound_; }
    void SetClickSound(const QString& sound) { clickSound_ = sound; }

    void Click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Draws in place of the button.
    TvelaButtonPaintEvent OnPaint;
    // Draws over the button, unless OnPaint is set.
    TvelaButtonPaintEvent OnAfterPaint;

signals:
    void OnClick();
    void OnResize();

protected:
    template <class T>
    void Change(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        updateGeometry();
        update();
    }

    // What a click does once its sound has been played.
    virtual void Perform();
    virtual TButtonLook Look() const;
    virtual void Paint(QPainter& painter, const TButtonLook& look);
    // False when the event has no handler.
    bool CallPaintEvent(const TvelaButtonPaintEvent& event, QPainter& painter, const TButtonLook& look);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }

private:
    void TellForm();
    void FollowAction();

    TControlFont font_{*this};
    TColor color_ = clBtnFace;
    bool drawFocus_ = true;
    QPixmap maskedGlyph_;
    QPointer<TImageList> images_;
    int imageIndex_ = -1;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
    QPointer<QAction> action_;
    QPointer<TvelaSound> sound_;
    QString clickSound_;
};

}  // namespace vela
