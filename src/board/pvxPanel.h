// A bevelled panel with an optional caption, whose lit and shaded edges have colours of their own.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/core/Alignment.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Form.h"

class TPVXCustomPanel : public QWidget {
    Q_OBJECT

public:
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)

    explicit TPVXCustomPanel(QWidget* parent = nullptr);

    // Left and Top count from the corner of the window's client area, which need not be where the parent widget begins.
    int Left() const { return x() + parentOrigin_.x(); }
    void SetLeft(int left) { move(left - parentOrigin_.x(), y()); }
    int Top() const { return y() + parentOrigin_.y(); }
    void SetTop(int top) { move(x(), top - parentOrigin_.y()); }
    // Where the parent widget begins in the client area.
    void SetParentOrigin(QPoint origin) { parentOrigin_ = origin; }

    // From the edge inwards: the border of BorderStyle, the outer bevel, BorderWidth, the inner bevel. What they leave
    // is contentsRect().
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { ChangeEdge(borderStyle_, style); }
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel) { ChangeEdge(bevelOuter_, bevel); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width) { ChangeEdge(borderWidth_, qMax(width, 0)); }
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel) { ChangeEdge(bevelInner_, bevel); }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width) { ChangeEdge(bevelWidth_, qMax(width, 1)); }

    TColor Color() const { return color_; }
    void SetColor(TColor color) { Change(color_, color); }
    TColor HighLightColor() const { return highLightColor_; }
    void SetHighLightColor(TColor color) { Change(highLightColor_, color); }
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor color) { Change(shadowColor_, color); }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { Change(caption_, caption); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { Change(alignment_, alignment); }
    TFont* Font() { return &font_; }
    void SetFont(const TFont& font) { font_ = font; }

signals:
    void OnClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);

protected:
    virtual void Paint(QPainter& painter);

    // Stores a property that is seen.
    template <class T>
    void Change(T& member, const T& value) {
        if (member != value) {
            member = value;
            update();
        }
    }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <class T>
    void ChangeEdge(T& member, const T& value) {
        Change(member, value);
        AdjustClientRect();
    }

    void AdjustClientRect();
    void DrawBevel(QPainter& painter, QRect& rect, TBevelCut bevel) const;

    TBorderStyle borderStyle_ = bsNone;
    TBevelCut bevelOuter_ = bvRaised;
    int borderWidth_ = 0;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    TColor color_ = clBtnFace;
    TColor highLightColor_ = clBlack;
    TColor shadowColor_ = clBlack;
    QString caption_;
    TAlignment alignment_ = taCenter;
    TFont font_;
    QPoint parentOrigin_;
};

using TBevelCut = TPVXCustomPanel::TBevelCut;
inline constexpr auto bvNone = TPVXCustomPanel::bvNone;
inline constexpr auto bvLowered = TPVXCustomPanel::bvLowered;
inline constexpr auto bvRaised = TPVXCustomPanel::bvRaised;
inline constexpr auto bvSpace = TPVXCustomPanel::bvSpace;
