// The pictures of the kit's data grid: those that stand for values without a text, and the sort markers.
#pragma once

#include <QRect>
#include <QString>

#include "platform/data/DataTypes.h"

class QPainter;

namespace kit {

enum TSortMarker { smNone, smDown, smUp };

struct TGridPicture {
    QString fileName;
    QSize size{0, 0};

    explicit operator bool() const { return !fileName.isEmpty(); }
    void Draw(QPainter& painter, QPoint topLeft) const;
};

// Both may give no picture.
TGridPicture PictureOf(TFieldType type);
TGridPicture PictureOf(TSortMarker marker);

}  // namespace kit
