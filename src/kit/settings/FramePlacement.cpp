#include "kit/settings/FramePlacement.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindowStateChangeEvent>

#include "platform/ui/Form.h"

namespace kit {

namespace {

// So much of a window must be in sight for the mouse to take hold of it.
constexpr QSize Grip(40, 16);

QList<QRect> Screens() {
    QList<QRect> rooms;
    for (const QScreen* screen : QGuiApplication::screens())
        rooms << screen->availableGeometry();
    return rooms;
}

// The area of that size in its window, were the window as large as the screen. A window that was larger than the
// screen shrinks as much as a smaller one grows. Until the desktop has put its frame around the window, the frame is
// reckoned to be a title bar.
QSize AtTheScreensSize(const QWidget& area, QSize size) {
    const QWidget& window = *area.window();
    QSize frame = window.frameSize();
    if (window.frameGeometry() == window.geometry())
        frame.rheight() += window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return (size + window.screen()->availableSize() - frame).expandedTo({0, 0});
}

// The area of which the viewport shows part, if it has scroll bars.
const QAbstractScrollArea* ScrollingArea(const QWidget& viewport) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(viewport.parentWidget());
    if (!area || area->viewport() != &viewport)
        return nullptr;
    const bool scrolls = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
                         area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    return scrolls ? area : nullptr;
}

// Whether enough of a child window's title bar lies in the room to grab it by.
bool GripIn(const QRect& rect, const QRect& room) {
    const QSize seen = (room & QRect(rect.topLeft(), QSize(rect.width(), Grip.height()))).size();
    return seen.width() >= Grip.width() && seen.height() >= Grip.height() / 2;
}

}  // namespace

QRect RoomWithin(const QWidget& area) {
    const QWidget& window = *area.window();
    if (!area.isVisible())
        return {QPoint(), window.screen()->availableSize()};
    if (!window.isMaximized())
        return area.rect();
    return {QPoint(), AtTheScreensSize(area, area.size())};
}

// The room of a child window in its frame, in the frame's own coordinates.
struct TFramePlacement::TRoom {
    QPoint scrolled;  // The corner in sight.
    QRect sight;
    // What the player can bring into sight. A frame that scrolls and is smaller than its window can make it reaches
    // past its right and bottom edges, as far as the window could show at the size of the screen. The player may
    // have made it small for a while only: the windows beyond its edges are still where they belong.
    QRect reach;
    bool pastEdges = false;
    QSize largest;  // Of a window that can be seen whole.
};

QRect KeepInReach(QRect rect, const QList<QRect>& rooms, int titleAbove) {
    QRect all;
    for (const QRect& room : rooms)
        all |= room;
    rect.setSize(rect.size().boundedTo(all.size()).expandedTo(Grip));

    // Half of the title bar will do: the desktop's may be lower than the one we reckon with.
    const QRect edge(rect.left(), rect.top() - titleAbove / 2, rect.width(), Grip.height());
    const auto showsGrip = [&](const QRect& room) { return (room & edge).size().boundedTo(Grip) == Grip; };
    if (rooms.isEmpty() || std::ranges::any_of(rooms, showsGrip))
        return rect;

    const QRect room = rooms.first().adjusted(0, titleAbove, 0, 0);
    rect.setSize(rect.size().boundedTo(room.size()).expandedTo(Grip));
    rect.moveLeft(std::max(room.left(), std::min(rect.left(), room.right() + 1 - rect.width())));
    rect.moveTop(std::max(room.top(), std::min(rect.top(), room.bottom() + 1 - rect.height())));
    return rect;
}

TFramePlacement& TFramePlacement::Of(TForm& form) {
    auto* placement = form.findChild<TFramePlacement*>(QString(), Qt::FindDirectChildrenOnly);
    return placement ? *placement : *new TFramePlacement(form);
}

TFramePlacement::TFramePlacement(TForm& form) : QObject(&form), form_(form), frame_(*form.Frame()) {
    record_.normalRect = frame_.geometry();
    frame_.installEventFilter(this);
}

void TFramePlacement::SettleSize() {
    if (frame_.isVisible())
        return;
    const bool hasOwnSize = frame_.testAttribute(Qt::WA_Resized);
    form_.ensurePolished();
    if (form_.layout())
        form_.layout()->activate();
    if (!hasOwnSize)
        frame_.adjustSize();
    // Restored fonts and the form's handlers may yet change what the form needs: Qt is to measure it again.
    frame_.setAttribute(Qt::WA_Resized, hasOwnSize);
}

TPlacementRecord TFramePlacement::Record() const {
    TPlacementRecord record = record_;
    record.flags = frame_.isMaximized() ? TPlacementRecord::RestoresToMaximized : 0;
    if (IsNormal())
        record.normalRect = frame_.geometry().translated(Scrolled());
    if (frame_.isMinimized() && !frame_.isWindow()) {
        record.flags |= TPlacementRecord::HasMinPosition;
        record.minPosition = frame_.pos() + Scrolled();
    }
    return record;
}

void TFramePlacement::SetRecord(const TPlacementRecord& record) {
    const Qt::WindowStates state = frame_.windowState();
    // Qt takes a rectangle for the normal one only in the normal state.
    SetState(Qt::WindowNoState);
    record_ = record;
    QRect rect = record.normalRect;
    if (rect.height() <= 0)
        rect.setHeight(frame_.height());
    if (frame_.isWindow()) {
        QRect reachable = Reachable(rect);
        placeFound_ = FindPlace && reachable.topLeft() != rect.topLeft();
        if (placeFound_)
            reachable.moveTopLeft(FindPlace(reachable.size()));
        frame_.setGeometry(reachable);
    } else {
        PlaceChild(rect);
    }
    frame_.setWindowState(state);
}

void TFramePlacement::PlaceChild(const QRect& stored) {
    const TRoom room = ChildRoom();
    const QRect sized(stored.topLeft(), stored.size().boundedTo(room.largest).expandedTo(Grip));
    // A title bar that hangs only a little past the frame could still be grabbed.
    placeFound_ = FindPlace && !GripIn(sized, room.reach);
    QRect rect = sized;
    if (placeFound_)
        rect.moveTopLeft(FindPlace(sized.size()) + room.scrolled);
    else
        rect = ChildInReach(sized, room);
    movedIn_ = !placeFound_ && rect.topLeft() != stored.topLeft();
    frame_.setGeometry(rect.translated(-room.scrolled));
}

void TFramePlacement::FitSize() {
    const TPlacementRecord record = Record();
    if (Reachable(record.normalRect).size() != record.normalRect.size())
        SetRecord(record);
}

void TFramePlacement::PlaceAnew() {
    if (!FindPlace) {
        FitSize();
        return;
    }
    const QSize size = frame_.isWindow() ? Reachable(frame_.geometry()).size()
                                         : frame_.size().boundedTo(ChildRoom().largest).expandedTo(Grip);
    frame_.setGeometry({FindPlace(size), size});
    placeFound_ = true;
    movedIn_ = false;
}

void TFramePlacement::SetState(Qt::WindowState state) {
    if ((frame_.windowState() & ~Qt::WindowActive) == state)
        return;
    frame_.setWindowState(state | (frame_.windowState() & Qt::WindowActive));
    if (state == Qt::WindowMinimized && !frame_.isWindow() && (record_.flags & TPlacementRecord::HasMinPosition))
        frame_.move(Reachable({record_.minPosition, frame_.size()}).topLeft() - Scrolled());
}

// Qt keeps a child window's normal rectangle to itself, so it is noted here, just before the frame leaves it.
bool TFramePlacement::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::WindowStateChange || IsNormal())
        return false;
    // An override only tells of a change that has been made already.
    const auto& change = static_cast<QWindowStateChangeEvent&>(*event);
    if (!change.isOverride() && !(change.oldState() & ~Qt::WindowActive))
        record_.normalRect =
            (frame_.normalGeometry().isValid() ? frame_.normalGeometry() : frame_.geometry()).translated(Scrolled());
    return false;
}

bool TFramePlacement::IsNormal() const {
    return !(frame_.windowState() & ~Qt::WindowActive);
}

QPoint TFramePlacement::Scrolled() const {
    const QAbstractScrollArea* area = frame_.isWindow() ? nullptr : ScrollingArea(*frame_.parentWidget());
    return area ? QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()) : QPoint();
}

TFramePlacement::TRoom TFramePlacement::ChildRoom() const {
    const QWidget& viewport = *frame_.parentWidget();
    TRoom room;
    room.scrolled = Scrolled();
    room.sight = RoomWithin(viewport).translated(room.scrolled);
    room.reach = room.sight;
    room.largest = room.sight.size();
    const QAbstractScrollArea* area = ScrollingArea(viewport);
    room.pastEdges = area && viewport.isVisible() && !viewport.window()->isMaximized();
    if (room.pastEdges) {
        room.reach |= QRect(QPoint(), AtTheScreensSize(viewport, area->maximumViewportSize()));
        // How much the desktop's frame takes from a window at the size of the screen is not known before it is, and
        // a guess that is a few pixels short would shrink what the player made to fit it.
        room.largest = viewport.window()->screen()->availableSize();
    }
    return room;
}

QRect TFramePlacement::Reachable(const QRect& rect) const {
    if (!frame_.isWindow()) {
        const TRoom room = ChildRoom();
        return ChildInReach({rect.topLeft(), rect.size().boundedTo(room.largest).expandedTo(Grip)}, room);
    }
    const int title = form_.BorderStyle() == bsNone ? 0 : frame_.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return KeepInReach(rect, Screens(), title);
}

// A child window's buttons are on its title bar, so all of that has to lie in the frame. One that hangs past an edge
// is moved only as far as that takes: it stays near where the user put it. One out of reach is put in sight whole.
QRect TFramePlacement::ChildInReach(QRect rect, const TRoom& room) const {
    if (!GripIn(rect, room.reach)) {
        const QRect& sight = room.sight;
        rect.moveLeft(std::max(sight.left(), std::min(rect.left(), sight.right() + 1 - rect.width())));
        rect.moveTop(std::max(sight.top(), std::min(rect.top(), sight.bottom() + 1 - rect.height())));
        return rect;
    }
    const QRect& reach = room.reach;
    const int right = room.pastEdges ? rect.left() : reach.right() + 1 - rect.width();
    const int bottom = room.pastEdges ? rect.top() : reach.bottom() + 1 - Grip.height();
    rect.moveLeft(std::max(reach.left(), std::min(rect.left(), right)));
    rect.moveTop(std::max(reach.top(), std::min(rect.top(), bottom)));
    return rect;
}

}  // namespace kit
