#include "vela/MessageLayout.h"

#include <algorithm>

#include "vela/VeDrawing.h"

namespace vela {

namespace {

constexpr int IconSide = 32;
constexpr int CaptionPadding = 8;
constexpr int CheckBoxGap = 5;

}  // namespace

TMessageLayout LayOutMessage(const TMessageMeasures& measures) {
    const auto across = [&](int units) { return Round(units * measures.letter.width() / 4.0); };
    const auto down = [&](int units) { return Round(units * measures.letter.height() / 8.0); };
    const QSize margin(across(8), down(8));
    const QSize spacing(across(10), down(10));
    const int buttonSpacing = across(4);

    QSize button(across(50), down(14));
    for (const int width : measures.captionWidths)
        button.setWidth(std::max(button.width(), width + CaptionPadding));
    const int count = int(measures.captionWidths.size());
    const int rowWidth = std::max(count * (button.width() + buttonSpacing) - buttonSpacing, 0);

    const QSize text = measures.text;
    const int indent = measures.hasIcon ? IconSide + spacing.width() : 0;
    const int checkHeight = measures.hasCheckBox ? 2 * measures.letter.height() : 0;
    const int bandHeight = std::max(text.height() + checkHeight, measures.hasIcon ? IconSide : 0);
    const int rowTop = margin.height() + bandHeight + spacing.height();

    TMessageLayout layout;
    layout.client = {std::max(indent + text.width(), rowWidth) + 2 * margin.width(),
                     rowTop + button.height() + margin.height()};
    layout.icon = {margin.width(), margin.height(), IconSide, IconSide};
    layout.message = {{margin.width() + indent, margin.height()}, text};
    layout.checkBox = {2 * margin.width() + IconSide, text.height() + spacing.height() + CheckBoxGap, text.width(),
                       checkHeight};
    if (measures.rightToLeft) {
        // The icon changes sides too, or the text would lie on it.
        for (QRect* part : {&layout.message, &layout.icon})
            part->moveLeft(layout.client.width() - part->left() - part->width());
    }
    const int rowLeft = (layout.client.width() - rowWidth) / 2;
    for (int i = 0; i < count; ++i)
        layout.buttons.emplace_back(QPoint(rowLeft + i * (button.width() + buttonSpacing), rowTop), button);
    return layout;
}

}  // namespace vela
