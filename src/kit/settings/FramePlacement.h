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

    // A child window's rectangles are in its frame's own coordinates, which the frame's scroll bars do not move.
    TPlacementRecord Record() const;
    // A rectangle that the user could not reach is moved to where they can.
    void SetRecord(const TPlacementRecord& record);
    // A form designed larger than the room that it finds shrinks to fit; one that fits stays where it is.
    void FitSize();
    // For a form that has no stored place: the one found for it, or else as FitSize.
    void PlaceAnew();
    void SetMaxPosition(QPoint position) { record_.maxPosition = position; }
    void SetState(Qt::WindowState state);

    // Gives a place to a rectangle that is out of reach, and to a form that has no stored place. Without it the
    // rectangle is moved only as far as it must.
    std::function<QPoint(QSize)> FindPlace;
    // True when the form was last put where FindPlace found, rather than where it was stored.
    bool PlaceFound() const { return placeFound_; }
    // True when a child window was last moved from where it was stored to bring its title bar into the frame.
    bool MovedIn() const { return movedIn_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TRoom;

    explicit TFramePlacement(TForm& form);

    bool IsNormal() const;
    // How far the frame of a child window has been scrolled from its own origin.
    QPoint Scrolled() const;
    TRoom ChildRoom() const;
    // Where the rectangle goes without FindPlace.
    QRect Reachable(const QRect& rect) const;
    QRect ChildInReach(QRect rect, const TRoom& room) const;
    void PlaceChild(const QRect& stored);

    TForm& form_;
    QWidget& frame_;
    TPlacementRecord record_;
    bool placeFound_ = false;
    bool movedIn_ = false;
};

// The part of the area that its windows can be seen in. The area may not have its size yet: the desktop maximises the
// main window only some time after it is shown.
QRect RoomWithin(const QWidget& area);

// The rectangle as it is when enough of its top edge lies in one of the rooms to grab it by; otherwise moved into the
// first room. It is never larger than all the rooms together.
QRect KeepInReach(QRect rect, const QList<QRect>& rooms, int titleAbove);

}  // namespace kit
