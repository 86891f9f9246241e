#include "grid/editors/TextSearch.h"

#include <utility>

namespace grid {

int LocateText(const QStringList& items, const QString& text, bool partial) {
    for (int index = 0; index < items.size(); ++index) {
        if (items[index].startsWith(text, Qt::CaseInsensitive) && (partial || items[index].size() == text.size()))
            return index;
    }
    return -1;
}

QString TTypedText::With(QChar key, TClock::time_point now) {
    if (now - std::exchange(lastKey_, now) > Pause)
        Clear();
    return text_ + key;
}

}  // namespace grid
