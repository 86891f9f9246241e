// A press of the left mouse button on a column's title. It works the title's button and sort marker, or turns into
// moving the column once the mouse has travelled.
#pragma once

#include <QPoint>

namespace grid {

class TCustomDataGrid;

class TTitlePress {
public:
    explicit TTitlePress(TCustomDataGrid& grid) : grid_(grid) {}

    // True when a title button has taken the press.
    bool Press(int dataCol, QPoint point);
    void Move(QPoint point);
    void Release(QPoint point, bool control);
    void Cancel();
    // Markers set with Ctrl are reported together, when that key is let go.
    void KeyUp(int key);

private:
    bool IsOverButton(QPoint point) const;
    void ShowDown(bool down);

    TCustomDataGrid& grid_;
    // -1 while no title is pressed.
    int dataCol_ = -1;
    QPoint pressPoint_;
    bool buttonHeld_ = false;
    bool sortChangePending_ = false;
};

}  // namespace grid
