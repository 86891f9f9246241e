// A numbered set of pictures of one size.
#pragma once

#include <variant>
#include <vector>

#include <QObject>
#include <QPixmap>

class QPainter;

class TImageList : public QObject {
    Q_OBJECT

public:
    explicit TImageList(QSize size, QObject* parent = nullptr) : QObject(parent), size_(size) {}

    QSize Size() const { return size_; }
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    int Count() const { return int(images_.size()); }
    bool Holds(int index) const { return index >= 0 && index < Count(); }

    // Both return the new picture's index. An SVG file is not read before it is first drawn.
    int AddSvg(const QString& fileName);
    int Add(const QPixmap& picture);

    // Null for an index that the list does not hold.
    QPixmap Image(int index, qreal scaleFactor) const;
    // Draws nothing for an index that the list does not hold; a disabled picture is embossed.
    void Draw(QPainter& painter, QPoint topLeft, int index, bool enabled = true) const;

private:
    QSize size_;
    std::vector<std::variant<QString, QPixmap>> images_;
};
