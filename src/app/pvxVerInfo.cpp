#include "app/pvxVerInfo.h"

#include "app/VersionBlock.h"

QString QueryVersionValue(const QString& key) {
    for (const auto& entry : VersionBlock) {
        if (key == entry.Key)
            return entry.Value;
    }
    return {};
}

QString GetFileVersion() {
    return QueryVersionValue("FileVersion");
}

QString GetInternalName() {
    return QueryVersionValue("InternalName");
}

QString GetVersionText(QString fileVersion) {
    const auto beforeDot = [&] { return qMax(fileVersion.indexOf('.'), 0); };
    const QString first = fileVersion.first(beforeDot());
    fileVersion.remove(0, fileVersion.indexOf('.') + 1);
    fileVersion.remove(0, fileVersion.indexOf('.') + 1);
    return first + fileVersion.sliced(beforeDot());
}
