#include "platform/core/Reflection.h"

QMetaProperty FindProperty(const QObject& object, QStringView name) {
    const QMetaObject& type = *object.metaObject();
    // From the end, so that our own "Font" wins over the "font" of the widget beneath it.
    for (int i = type.propertyCount() - 1; i >= 0; --i) {
        if (name.compare(QLatin1String(type.property(i).name()), Qt::CaseInsensitive) == 0)
            return type.property(i);
    }
    return {};
}

QObject* FindComponent(const QObject& owner, QStringView name) {
    if (name.isEmpty())
        return nullptr;
    QObjectList queue = owner.children();
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (name.compare(queue[i]->objectName(), Qt::CaseInsensitive) == 0)
            return queue[i];
        queue += queue[i]->children();
    }
    return nullptr;
}
