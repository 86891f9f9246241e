// Keeps a dialog within the room of its screen, so that its title bar can be grabbed and its buttons reached. The
// application passes every dialog through it as it is shown; a dialog that grows while it is open calls it again.
#pragma once

class QSize;
class QWidget;

// The largest size that the window can have with its frame on its screen.
QSize RoomOnScreen(const QWidget& window);

// A dialog larger than the room gives up size as far as its layout allows, and one that reaches past an edge is moved
// back until its frame lies within it. A dialog that fits where it stands is left as it is.
void FitOnScreen(QWidget& window);
