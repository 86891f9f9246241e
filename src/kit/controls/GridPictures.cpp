#include "kit/controls/GridPictures.h"

#include <QPainter>

#include "platform/ui/Pictures.h"

namespace kit {

void TGridPicture::Draw(QPainter& painter, QPoint topLeft) const {
    painter.drawPixmap(topLeft, SvgPixmap(fileName, size, painter.device()->devicePixelRatio()));
}

TGridPicture PictureOf(TFieldType type) {
    constexpr QSize Size(14, 14);
    switch (type) {
    case ftBytes:
    case ftVarBytes:
    case ftBlob:
    case ftTypedBinary:
    case ftOraBlob:
        return {":/kit/grid/blob.svg", Size};
    case ftMemo:
    case ftFmtMemo:
    case ftOraClob:
        return {":/kit/grid/memo.svg", Size};
    case ftGraphic:
        return {":/kit/grid/picture.svg", Size};
    case ftParadoxOle:
    case ftDBaseOle:
        return {":/kit/grid/embedded.svg", Size};
    case ftCursor:
    case ftReference:
    case ftDataSet:
        return {":/kit/grid/table.svg", Size};
    default:
        return {};
    }
}

TGridPicture PictureOf(TSortMarker marker) {
    if (marker == smNone)
        return {};
    return {marker == smDown ? ":/kit/grid/sort-down.svg" : ":/kit/grid/sort-up.svg", {8, 8}};
}

}  // namespace kit
