#include "platform/ui/OnScreen.h"

#include <algorithm>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

// Until the desktop has put its frame around a window, it is reckoned to get the frame of its owner, or at least a
// title bar.
QMargins FrameOf(const QWidget& window) {
    const auto margins = [](const QWidget& framed) {
        const QRect outer = framed.frameGeometry(), inner = framed.geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (window.frameGeometry() != window.geometry())
        return margins(window);
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && owner->frameGeometry() != owner->geometry())
        return margins(*owner);
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

// The place of the left or top edge that keeps a length within the room's span, its start first.
int WithinSpan(int start, int length, int roomStart, int roomLength) {
    return std::max(roomStart, std::min(start, roomStart + roomLength - length));
}

// Where giving up the room of the grids and lists is not enough, the gaps between the rows close up, a quarter at a
// time.
void CloseUpRows(QWidget& window) {
    const auto closer = [](int gap) { return gap * 3 / 4; };
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        // A dialog of the dialog's own is fitted when it is shown.
        if (!layout->parentWidget() || layout->parentWidget()->window() != &window)
            continue;
        QMargins margins = layout->contentsMargins();
        margins.setTop(closer(margins.top()));
        margins.setBottom(closer(margins.bottom()));
        layout->setContentsMargins(margins);
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
            grid->setVerticalSpacing(closer(grid->verticalSpacing()));
        else if (auto* box = qobject_cast<QBoxLayout*>(layout);
                 box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop))
            box->setSpacing(closer(box->spacing()));
    }
}

}  // namespace

QSize RoomOnScreen(const QWidget& window) {
    return window.screen()->availableGeometry().size().shrunkBy(FrameOf(window));
}

void FitOnScreen(QWidget& window) {
    const QRect room = window.screen()->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize most = RoomOnScreen(window);
    if (window.width() > most.width() || window.height() > most.height()) {
        // A fixed size is what the layout asks for; it is to give up no more than it can.
        if (QLayout* layout = window.layout(); layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
            layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
            layout->activate();
        }
        QSize size = window.size().boundedTo(most);
        if (window.layout() && window.minimumHeight() > most.height()) {
            constexpr int MostSteps = 8;
            for (int step = 0; step < MostSteps && window.minimumHeight() > most.height(); ++step) {
                CloseUpRows(window);
                window.layout()->activate();
            }
            // What the rows have given up is not to go to the row that may grow.
            size = size.boundedTo(window.sizeHint());
        }
        window.resize(size.expandedTo(window.minimumSize()));
    }
    const QRect outer(window.pos(), window.size().grownBy(frame));
    const QPoint corner(WithinSpan(outer.left(), outer.width(), room.left(), room.width()),
                        WithinSpan(outer.top(), outer.height(), room.top(), room.height()));
    if (corner != outer.topLeft())
        window.move(corner);
}
