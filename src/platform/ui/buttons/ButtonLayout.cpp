#include "platform/ui/buttons/ButtonLayout.h"

namespace {

TButtonContents LayOutInRow(QSize area, QSize glyph, QSize caption, bool glyphFirst, int margin, int spacing) {
    if (margin == AutomaticGap && spacing == AutomaticGap)
        margin = spacing = (area.width() - glyph.width() - caption.width()) / 3;
    else if (margin == AutomaticGap)
        margin = area.width() / 2 - (glyph.width() + spacing + caption.width()) / 2;
    else if (spacing == AutomaticGap)
        spacing = (area.width() - margin - glyph.width()) / 2 - caption.width() / 2;

    const auto place = [&](QSize size, int fromEdge) {
        const int x = glyphFirst ? fromEdge : area.width() - fromEdge - size.width();
        return QRect(QPoint(x, area.height() / 2 - size.height() / 2), size);
    };
    return {place(glyph, margin), place(caption, margin + glyph.width() + spacing)};
}

QRect Transposed(const QRect& rect) {
    return {rect.topLeft().transposed(), rect.size().transposed()};
}

}  // namespace

TButtonContents LayOutButton(const QRect& area, QSize glyph, QSize caption, TButtonLayout layout, int margin,
                             int spacing) {
    if (glyph.width() == 0 || caption.width() == 0)
        spacing = 0;

    TButtonContents contents;
    if (layout == blGlyphLeft || layout == blGlyphRight) {
        contents = LayOutInRow(area.size(), glyph, caption, layout == blGlyphLeft, margin, spacing);
    } else {
        const TButtonContents row = LayOutInRow(area.size().transposed(), glyph.transposed(), caption.transposed(),
                                                layout == blGlyphTop, margin, spacing);
        contents = {Transposed(row.glyph), Transposed(row.caption)};
    }
    return {contents.glyph.translated(area.topLeft()), contents.caption.translated(area.topLeft())};
}
