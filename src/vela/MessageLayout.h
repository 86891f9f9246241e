// Where the parts of a message dialog stand, worked out from the measures of its font and its text.
#pragma once

#include <vector>

#include <QRect>

namespace vela {

struct TMessageMeasures {
    // The average letter, of which the dialog's units are a quarter of the width and an eighth of the height.
    QSize letter;
    QSize text;
    std::vector<int> captionWidths;
    bool hasIcon = false;
    bool hasCheckBox = false;
    bool rightToLeft = false;
};

struct TMessageLayout {
    QSize client;
    QRect icon;
    QRect message;
    QRect checkBox;
    std::vector<QRect> buttons;
};

TMessageLayout LayOutMessage(const TMessageMeasures& measures);

}  // namespace vela
