#include "platform/ui/Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr struct {
    TColor color;
    QPalette::ColorRole role;
    QPalette::ColorGroup group = QPalette::Active;
} SystemColors[] = {
    {clWindow, QPalette::Base},
    {clWindowFrame, QPalette::Shadow},
    {clWindowText, QPalette::Text},
    {clHighlight, QPalette::Highlight},
    {clHighlightText, QPalette::HighlightedText},
    {clBtnFace, QPalette::Window},
    {clBtnShadow, QPalette::Dark},
    {clGrayText, QPalette::Text, QPalette::Disabled},
    {clBtnText, QPalette::ButtonText},
    {clBtnHighlight, QPalette::Light},
    {cl3DDkShadow, QPalette::Shadow},
    {cl3DLight, QPalette::Midlight},
    {clInfoText, QPalette::ToolTipText},
    {clInfoBk, QPalette::ToolTipBase},
};

}  // namespace

QColor TColor::ToQColor() const {
    if (*this == clNone || *this == clDefault)
        return Qt::transparent;
    if (!IsSystem())
        return QColor(stored_ & 0xFF, stored_ >> 8 & 0xFF, stored_ >> 16 & 0xFF);

    const QPalette palette = QGuiApplication::palette();
    for (const auto& [color, role, group] : SystemColors) {
        if (color == System(stored_ & 0xFF))
            return palette.color(group, role);
    }
    return palette.color(QPalette::Window);
}
