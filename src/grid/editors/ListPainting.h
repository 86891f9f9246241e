// The rows of the pick list and of the lookup list.
#pragma once

#include <vector>

#include <QRect>
#include <QString>

#include "platform/core/Alignment.h"
#include "platform/ui/Font.h"

class QPainter;

namespace grid {

struct TListCell {
    QString text;
    // The last cell of a row takes the rest of it instead.
    int width = 0;
    TAlignment alignment = taLeftJustify;
};

int TextHeight(const TFont& font);
// The room for so many characters, with the margins of a cell.
int ListColumnWidth(const TFont& font, int characters);

// The cells run in the painter's reading direction, with a grey line between them.
void DrawListRow(QPainter& painter, const QRect& row, const std::vector<TListCell>& cells, const TFont& font,
                 TColor background, bool selected);

}  // namespace grid
