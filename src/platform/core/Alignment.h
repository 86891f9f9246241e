// Where a text stands between the left and the right edge of its place.
#pragma once

#include <QObject>

// Known to the meta-object system, so that an alignment is stored and found by its name.
class TAlignments {
    Q_GADGET

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
};

using TAlignment = TAlignments::TAlignment;
using enum TAlignments::TAlignment;

constexpr Qt::Alignment ToQtAlignment(TAlignment alignment) {
    return alignment == taLeftJustify ? Qt::AlignLeft : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
}
