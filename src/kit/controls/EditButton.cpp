#include "kit/controls/EditButton.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "kit/controls/ComboEdit.h"

namespace kit {

TEditButton::TEditButton(TCustomComboEdit& edit) : TKitSpeedButton(&edit), edit_(edit) {
    setCursor(Qt::ArrowCursor);
}

QPixmap TEditButton::BlankGlyph(QSize size) const {
    QPixmap glyph(size * devicePixelRatio());
    glyph.setDevicePixelRatio(devicePixelRatio());
    glyph.fill(Qt::transparent);
    return glyph;
}

QPixmap TEditButton::DropDownGlyph() const {
    // One pixel larger, for the highlight of the disabled image.
    QPixmap glyph = BlankGlyph(DropDownMarkSize + QSize(1, 1));
    QPainter painter(&glyph);
    DrawDropDownMark(painter, {}, true);
    return glyph;
}

QPixmap TEditButton::EllipsisGlyph() const {
    constexpr int Dot = 2;
    const int glyphWidth = std::max(1, width() - 6);
    const int spare = glyphWidth - 3 * Dot;
    const int gap = std::clamp(spare / 2, 1, 3);
    QPixmap glyph = BlankGlyph({glyphWidth, 4});
    QPainter painter(&glyph);
    for (int i = 0; i < 3; ++i)
        painter.fillRect((spare - 2 * gap) / 2 + i * (Dot + gap), 1, Dot, Dot, clBtnText.ToQColor());
    return glyph;
}

void TEditButton::Click() {
    TKitSpeedButton::Click();
    edit_.EditButtonClick();
}

void TEditButton::paintEvent(QPaintEvent* event) {
    TKitSpeedButton::paintEvent(event);
    if (State() == TGlyphState::Down)
        return;
    // The button's own highlight would melt into the edit's white.
    QPainter painter(this);
    painter.fillRect(0, 0, 1, height() - 1, clBtnFace.ToQColor());
    painter.fillRect(1, 1, 1, height() - 3, clBtnHighlight.ToQColor());
}

void TEditButton::mousePressEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    // The press ends here, so that its release does not open the pop-up again.
    if (edit_.PopupVisible()) {
        edit_.PopupCloseUp(left);
        return;
    }
    if (left)
        edit_.setFocus(Qt::MouseFocusReason);
    TKitSpeedButton::mousePressEvent(event);
}

}  // namespace kit
