// Where a form's frame stands in each of its states, for a window of its own and for a child window alike.
#pragma once

#include <functional>

#include <QObject>
#include <QRect>

class TForm;

namespace kit {

struct TPlacementRecord {
    static constexpr int HasMinPosition = 1;
    static constexpr int RestoresToMaximized = 2;

    int flags = 0;
    QPoint minPosition{-1, -1};
    QPoint maxPosition{-1, -1};
    // For a window of its own this leaves out the desktop's decorations. Their size is not known before the window is
    // shown, and a guess would move the window a little at every reopening.
    QRect normalRect;
};

// Owned by the form.
class TFramePlacement : public QObject {
    Q_OBJECT

public:
    static TFramePlacement& Of(TForm& form);

    // Gives a form that has never been shown the size that it is going to have.
    void SettleSize();

    TPlacementRecord Record() const;
    // A rectangle that the user could not reach is moved to where they can.
    void SetRecord(const TPlacementRecord& record);
    // A form designed larger than the room that it finds shrinks to fit; one that fits stays where it is.
    void FitSize();
    void SetMaxPosition(QPoint position) { record_.maxPosition = position; }
    void SetState(Qt::WindowState state);

    // Gives a place to a rectangle that is out of reach, or to a child window whose title bar leaves the frame.
    // Without it the rectangle is moved only as far as it must.
    std::function<QPoint(QSize)> FindPlace;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFramePlacement(TForm& form);

    bool IsNormal() const;
    QRect Reachable(const QRect& rect) const;
    // A child window's buttons are on its title bar, so all of that has to lie in the frame.
    bool TitleBarInFrame(const QRect& rect) const;

    TForm& form_;
    QWidget& frame_;
    TPlacementRecord record_;
};

// The part of the area that its windows can be seen in. The area may not have its size yet: the desktop maximises the
// main window only some time after it is shown.
QRect RoomWithin(const QWidget& area);

// The rectangle as it is when enough of its top edge lies in one of the rooms to grab it by; otherwise moved into the
// first room. It is never larger than all the rooms together.
QRect KeepInReach(QRect rect, const QList<QRect>& rooms, int titleAbove);

}  // namespace kit
