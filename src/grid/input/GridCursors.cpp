#include "grid/input/GridCursors.h"

#include <QFile>

#include "platform/ui/Pictures.h"

namespace grid {

namespace {

QCursor LoadCursor(const QString& name) {
    const QString fileName = QString(":/grid/cursor-%1.svg").arg(name);
    if (!QFile::exists(fileName))
        throw EOutOfResources("Cannot load cursor resource");
    return SvgCursor(fileName);
}

}  // namespace

QCursor SelectColumnCursor() {
    return LoadCursor("down");
}

QCursor SelectRecordCursor(bool rightToLeft) {
    return LoadCursor(rightToLeft ? "left" : "right");
}

}  // namespace grid
