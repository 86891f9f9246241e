#include "app/FreePlace.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int Gap = 8;

qint64 Area(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

QRect TitleBar(const QRect& window, int titleHeight) {
    return {window.topLeft(), QSize(window.width(), titleHeight)};
}

}  // namespace

qsizetype TitleBarsCovered(const QRect& place, const QList<QRect>& below, const QList<QRect>& above, int titleHeight) {
    return std::ranges::count_if(below,
                                 [&](const QRect& window) { return place.intersects(TitleBar(window, titleHeight)); }) +
           std::ranges::count_if(above,
                                 [&](const QRect& window) { return window.intersects(TitleBar(place, titleHeight)); });
}

QPoint FindFreePlace(QSize size, const QRect& room, const QRect& board, const QRect& largestBoard,
                     const QList<QRect>& below, const QList<QRect>& above, int titleHeight) {
    const QList<QRect> windows = below + above;
    // If there is a free place at all, there is one that leans against an edge of the room or of what is in it, or
    // that lies just below the title bar of a window that it may cover.
    QList<int> lefts = {room.left(), board.left()};
    QList<int> tops = {room.top(), board.top()};
    for (const QRect& taken : windows + QList{board, largestBoard}) {
        for (const int gap : {Gap, 0}) {
            lefts << taken.right() + 1 + gap << taken.left() - gap - size.width();
            tops << taken.bottom() + 1 + gap << taken.top() - gap - size.height();
        }
    }
    for (const QRect& window : below)
        tops << window.top() + titleHeight;

    QList<QRect> places;
    for (const int left : lefts) {
        for (const int top : tops) {
            places << QRect(QPoint(qMax(room.left(), qMin(left, room.right() + 1 - size.width())),
                                   qMax(room.top(), qMin(top, room.bottom() + 1 - size.height()))),
                            size);
        }
    }

    // After the board and the title bars, no window is to be hidden for the sake of the others: the share of the window
    // covered most counts first.
    const auto covered = [&](const QRect& place) {
        const qint64 titleBars = TitleBarsCovered(place, below, above, titleHeight);
        qint64 area = 0;
        qint64 mostPermille = 0;
        for (const QRect& window : windows)
            area += Area(place & window);
        for (const QRect& window : below) {
            // A window whose title bar is covered can be neither moved nor closed: it is as good as hidden.
            const bool titleBarCovered = place.intersects(TitleBar(window, titleHeight));
            const qint64 permille =
                titleBarCovered ? 1000 : 1000 * Area(place & window) / qMax(Area(window), qint64(1));
            mostPermille = qMax(mostPermille, permille);
        }
        return std::tuple(Area(place & board), titleBars, mostPermille, area, Area(place & largestBoard));
    };
    const auto rank = [&](const QRect& place) {
        const bool besideBoard = place.top() >= largestBoard.top() && place.bottom() <= largestBoard.bottom();
        return std::tuple(covered(place), covered(place + QMargins(Gap, Gap, Gap, Gap)), !besideBoard,
                          qAbs(place.left() - board.left()), qAbs(place.top() - board.top()));
    };
    return std::ranges::min(places, {}, rank).topLeft();
}
