// What the cell editor's drop-downs have in common: the kind of window, its place on the screen and its owner.
#pragma once

#include <QRect>

class QWheelEvent;
class QWidget;

namespace grid {

class TDropDownOwner {
public:
    virtual void CloseUp(bool accept) = 0;

protected:
    ~TDropDownOwner() = default;
};

// Makes the widget a bare window above all others that never takes the keyboard from its parent. Unlike a Qt pop-up it
// grabs nothing, so the user goes on typing into the editor; the owner closes it on a click elsewhere.
void MakeDropDownWindow(QWidget& widget);

// The greatest height up to `height` at which the window shows whole rows, going by its base size and size increment.
int WholeRowsHeight(const QWidget& window, int height);

struct TDropDownPlace {
    QRect bounds;
    // The corner farthest from the editor.
    Qt::Corner gripCorner;
};

// Below the editor, or above it when it does not fit below and there is more room above; cut to the work area.
TDropDownPlace PlaceDropDown(const QRect& editor, QSize size, const QRect& workArea);

// Adds up the small turns of a fine wheel or a touch pad to whole notches.
class TWheelNotches {
public:
    // Positive for turns down.
    int Take(const QWheelEvent& event);

private:
    int turned_ = 0;
};

}  // namespace grid
