// Where a text stands between the left and the right edge of its place.
#pragma once

#include <Qt>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

constexpr Qt::Alignment ToQtAlignment(TAlignment alignment) {
    return alignment == taLeftJustify ? Qt::AlignLeft : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
}
