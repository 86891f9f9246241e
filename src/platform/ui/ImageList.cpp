#include "platform/ui/ImageList.h"

#include <QPainter>

#include "platform/ui/Pictures.h"

int TImageList::AddSvg(const QString& fileName) {
    images_.emplace_back(fileName);
    return Count() - 1;
}

int TImageList::Add(const QPixmap& picture) {
    images_.emplace_back(picture);
    return Count() - 1;
}

QPixmap TImageList::Image(int index, qreal scaleFactor) const {
    if (!Holds(index))
        return {};
    if (const auto* fileName = std::get_if<QString>(&images_[index]))
        return SvgPixmap(*fileName, size_, scaleFactor);
    return std::get<QPixmap>(images_[index]);
}

void TImageList::Draw(QPainter& painter, QPoint topLeft, int index, bool enabled) const {
    const QPixmap image = Image(index, painter.device()->devicePixelRatio());
    painter.drawPixmap(QRect(topLeft, size_), enabled ? image : Embossed(image));
}
