#include "app/FreePlace.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int Gap = 8;

qint64 Area(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

}  // namespace

QPoint FindFreePlace(QSize size, const QRect& room, const QRect& board, const QRect& largestBoard,
                     const QList<QRect>& windows, int titleHeight) {
    // If there is a free place at all, there is one that leans against an edge of the room or of what is in it.
    QList<int> lefts = {room.left(), board.left()};
    QList<int> tops = {room.top(), board.top()};
    for (const QRect& taken : windows + QList{board, largestBoard}) {
        for (const int gap : {Gap, 0}) {
            lefts << taken.right() + 1 + gap << taken.left() - gap - size.width();
            tops << taken.bottom() + 1 + gap << taken.top() - gap - size.height();
        }
    }

    QList<QRect> places;
    for (const int left : lefts) {
        for (const int top : tops) {
            places << QRect(QPoint(qMax(room.left(), qMin(left, room.right() + 1 - size.width())),
                                   qMax(room.top(), qMin(top, room.bottom() + 1 - size.height()))),
                            size);
        }
    }

    // No window is to be hidden for the sake of the others: the share of the window covered most counts first.
    const auto covered = [&](const QRect& place) {
        qint64 area = 0;
        qint64 mostPermille = 0;
        for (const QRect& window : windows) {
            area += Area(place & window);
            // A window whose title bar is covered can be neither moved nor closed: it is as good as hidden.
            const bool titleBarCovered = place.intersects(QRect(window.topLeft(), QSize(window.width(), titleHeight)));
            const qint64 permille =
                titleBarCovered ? 1000 : 1000 * Area(place & window) / qMax(Area(window), qint64(1));
            mostPermille = qMax(mostPermille, permille);
        }
        return std::tuple(Area(place & board), mostPermille, area, Area(place & largestBoard));
    };
    const auto rank = [&](const QRect& place) {
        const bool besideBoard = place.top() >= largestBoard.top() && place.bottom() <= largestBoard.bottom();
        return std::tuple(covered(place), covered(place + QMargins(Gap, Gap, Gap, Gap)), !besideBoard,
                          qAbs(place.left() - board.left()), qAbs(place.top() - board.top()));
    };
    return std::ranges::min(places, {}, rank).topLeft();
}
