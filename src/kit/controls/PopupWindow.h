// The window that drops down from a combo edit. The edit owns it and keeps the keyboard while it is shown.
#pragma once

#include <QFrame>
#include <QVariant>

#include "platform/ui/Color.h"

namespace kit {

enum TPopupAlign { epaRight, epaLeft };

// Below the edit, or above it where the screen ends; all in screen coordinates.
QPoint PopupOrigin(const QRect& edit, QSize popup, TPopupAlign align, const QRect& screen);

class TPopupWindow : public QFrame {
    Q_OBJECT

public:
    explicit TPopupWindow(QWidget& editor);

    virtual QVariant GetValue() const = 0;
    virtual void SetValue(const QVariant& value) = 0;
    virtual void CloseUp(bool accept) { emit OnCloseUp(accept); }
    virtual QString GetPopupText() const { return {}; }

    TColor Color() const { return color_; }
    virtual void SetColor(TColor color);

    void Show(QPoint screenPoint);
    void Hide() { hide(); }

signals:
    void OnCloseUp(bool accept);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TColor color_ = clBtnFace;
};

}  // namespace kit
