#include "kit/settings/FramePlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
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

}  // namespace

QRect RoomWithin(const QWidget& area) {
    const QWidget& window = *area.window();
    const QSize screen = window.screen()->availableSize();
    if (!area.isVisible())
        return {QPoint(), screen};
    if (!window.isMaximized())
        return area.rect();
    // A window that was larger than the screen shrinks as much as a smaller one grows. Until the desktop has put its
    // frame around the window, the frame is reckoned to be a title bar.
    QSize frame = window.frameSize();
    if (window.frameGeometry() == window.geometry())
        frame.rheight() += window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {QPoint(), (area.size() + screen - frame).expandedTo({0, 0})};
}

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
        record.normalRect = frame_.geometry();
    if (frame_.isMinimized() && !frame_.isWindow()) {
        record.flags |= TPlacementRecord::HasMinPosition;
        record.minPosition = frame_.pos();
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
    QRect reachable = Reachable(rect);
    // A title bar that hangs only a little past the frame could still be grabbed.
    const bool outOfReach = reachable.topLeft() != rect.topLeft() &&
                            (frame_.isWindow() || !GripInFrame({rect.topLeft(), reachable.size()}));
    placeFound_ = FindPlace && outOfReach;
    if (placeFound_)
        reachable.moveTopLeft(FindPlace(reachable.size()));
    else if (!outOfReach)
        reachable.moveTopLeft(rect.topLeft());
    frame_.setGeometry(TitleBarInFrame(reachable));
    frame_.setWindowState(state);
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
    const QRect rect = Reachable(frame_.geometry());
    frame_.setGeometry({FindPlace(rect.size()), rect.size()});
    placeFound_ = true;
}

void TFramePlacement::SetState(Qt::WindowState state) {
    if ((frame_.windowState() & ~Qt::WindowActive) == state)
        return;
    frame_.setWindowState(state | (frame_.windowState() & Qt::WindowActive));
    if (state == Qt::WindowMinimized && !frame_.isWindow() && (record_.flags & TPlacementRecord::HasMinPosition))
        frame_.move(Reachable({record_.minPosition, frame_.size()}).topLeft());
}

// Qt keeps a child window's normal rectangle to itself, so it is noted here, just before the frame leaves it.
bool TFramePlacement::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::WindowStateChange || IsNormal())
        return false;
    // An override only tells of a change that has been made already.
    const auto& change = static_cast<QWindowStateChangeEvent&>(*event);
    if (!change.isOverride() && !(change.oldState() & ~Qt::WindowActive))
        record_.normalRect = frame_.normalGeometry().isValid() ? frame_.normalGeometry() : frame_.geometry();
    return false;
}

bool TFramePlacement::IsNormal() const {
    return !(frame_.windowState() & ~Qt::WindowActive);
}

QRect TFramePlacement::Reachable(const QRect& rect) const {
    if (!frame_.isWindow())
        return KeepInReach(rect, {RoomWithin(*frame_.parentWidget())}, 0);
    const int title = form_.BorderStyle() == bsNone ? 0 : frame_.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return KeepInReach(rect, Screens(), title);
}

bool TFramePlacement::GripInFrame(const QRect& rect) const {
    const QRect titleBar(rect.topLeft(), QSize(rect.width(), Grip.height()));
    const QSize seen = (RoomWithin(*frame_.parentWidget()) & titleBar).size();
    return seen.width() >= Grip.width() && seen.height() >= Grip.height() / 2;
}

QRect TFramePlacement::TitleBarInFrame(QRect rect) const {
    if (frame_.isWindow())
        return rect;
    const QRect room = RoomWithin(*frame_.parentWidget());
    rect.moveLeft(std::max(room.left(), std::min(rect.left(), room.right() + 1 - rect.width())));
    rect.moveTop(std::max(room.top(), std::min(rect.top(), room.bottom() + 1 - Grip.height())));
    return rect;
}

}  // namespace kit
