// A label that draws its caption with a shadow.
#pragma once

#include <optional>

#include <QPointer>

#include "kit/controls/GraphicControl.h"

namespace kit {

enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };

class TKitCustomLabel : public TKitGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TColor ShadowColor READ ShadowColor WRITE SetShadowColor)

public:
    // Whether the label takes the size of its text. In a layout, the layout has the last word.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { Change(autoSize_, autoSize); }
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout) { Change(layout_, layout); }
    TColor Color() const;
    void SetColor(TColor color) { Change(color_, std::optional(color)); }
    bool ParentColor() const { return !color_; }
    void SetParentColor(bool follow) { Change(color_, follow ? std::nullopt : std::optional(Color())); }

    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor color) { Change(shadowColor_, color); }
    quint8 ShadowSize() const { return shadowSize_; }
    void SetShadowSize(quint8 size) { Change(shadowSize_, size); }
    TShadowPosition ShadowPos() const { return shadowPos_; }
    void SetShadowPos(TShadowPosition position) { Change(shadowPos_, position); }

    // The control that the accelerator leads to.
    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* control);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);
    // Whether the text is framed while that control has the focus.
    bool ShowFocus() const { return showFocus_; }
    void SetShowFocus(bool show) { Change(showFocus_, show); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return Measure(0); }
    bool hasHeightForWidth() const override { return WordWrap(); }
    int heightForWidth(int width) const override { return Measure(width).height(); }

protected:
    explicit TKitCustomLabel(QWidget* parent);

    virtual TColor GetDefaultFontColor() const { return Font()->Color(); }
    virtual QString GetLabelText() const { return Caption(); }

    void AppearanceChanged() override;
    QKeySequence AcceleratorKey() const override;
    void Accelerate() override;
    void Released(bool inside) override;

    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int LabelFlags() const;
    // The size that the text needs when it wraps within a label of that width.
    QSize Measure(int width) const;
    QPoint ShadowOffset() const;

    bool autoSize_ = true;
    TTextLayout layout_ = tlTop;
    std::optional<TColor> color_;
    TColor shadowColor_ = clBtnHighlight;
    quint8 shadowSize_ = 1;
    TShadowPosition shadowPos_ = spLeftTop;
    QPointer<QWidget> focusControl_;
    bool showAccelChar_ = true;
    bool showFocus_ = false;
};

class TKitLabel : public TKitCustomLabel {
    Q_OBJECT

public:
    explicit TKitLabel(QWidget* parent = nullptr) : TKitCustomLabel(parent) {}
};

}  // namespace kit
