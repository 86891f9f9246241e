// The button at the right edge of a combo edit, and its built-in glyphs.
#pragma once

#include "kit/controls/KitSpeedButton.h"

namespace kit {

class TCustomComboEdit;

class TEditButton : public TKitSpeedButton {
    Q_OBJECT

public:
    explicit TEditButton(TCustomComboEdit& edit);

    // The glyphs that the edit offers beside its class's own; the dots are spread to suit the button's width.
    QPixmap DropDownGlyph() const;
    QPixmap EllipsisGlyph() const;

    void Click() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap BlankGlyph(QSize size) const;

    TCustomComboEdit& edit_;
};

}  // namespace kit
