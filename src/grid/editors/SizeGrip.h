// The ridged corner by which the user sizes a drop-down list. It keeps to its corner of the list's client area, and
// sizes the list in the steps of the list's size increment.
#pragma once

#include <optional>

#include <QWidget>

class QAbstractScrollArea;

namespace grid {

class TSizeGrip : public QWidget {
    Q_OBJECT

public:
    explicit TSizeGrip(QAbstractScrollArea& list);

    Qt::Corner Position() const { return position_; }
    void SetPosition(Qt::Corner corner);
    // Moves the grip across to that edge, unless it is there already.
    void ChangeGripPosition(Qt::Edge edge);
    // Whether the grip is cut to the triangle in its outer corner.
    bool TriangleShape() const { return triangleShape_; }
    void SetTriangleShape(bool triangle);

signals:
    // The user has changed the list's size.
    void OnResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct TDragStart {
        QPoint mouse;
        QRect bounds;
    };

    bool AtLeft() const { return position_ == Qt::TopLeftCorner || position_ == Qt::BottomLeftCorner; }
    bool AtTop() const { return position_ == Qt::TopLeftCorner || position_ == Qt::TopRightCorner; }
    // Turns the bottom-right grip into this one.
    QTransform Mirror() const;
    void UpdateShape();
    void MoveToCorner();

    QAbstractScrollArea& list_;
    Qt::Corner position_ = Qt::BottomRightCorner;
    bool triangleShape_ = true;
    std::optional<TDragStart> drag_;
};

}  // namespace grid
