// Buttons that hold a colour or a font, and let the user choose another in the standard dialog.
#pragma once

#include <QToolButton>

#include "platform/ui/Font.h"

// Shows its colour.
class TColorButton : public QToolButton {
    Q_OBJECT

public:
    // The subject becomes the caption of the dialog.
    explicit TColorButton(const QString& subject);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose();

    TColor color_;
};

class TFontButton : public QToolButton {
    Q_OBJECT

public:
    explicit TFontButton(const QString& subject);

    TFont Font;

private:
    void Choose();
};
