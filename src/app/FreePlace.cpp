#include "app/FreePlace.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int Gap = 8;

qint64 Area(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

}  // namespace

QPoint FindFreePlace(QSize size, const QRect& room, const QRect& board, const QList<QRect>& windows) {
    // If there is a free place at all, there is one that leans against an edge of the room or of what is in it.
    QList<int> lefts = {room.left(), board.left()};
    QList<int> tops = {room.top(), board.top()};
    for (const QRect& taken : windows + QList{board}) {
        for (const int gap : {Gap, 0}) {
            lefts << taken.right() + 1 + gap;
            tops << taken.bottom() + 1 + gap;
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

    const auto covered = [&](const QRect& place) {
        qint64 area = 0;
        for (const QRect& window : windows)
            area += Area(place & window);
        return std::pair(Area(place & board), area);
    };
    const auto rank = [&](const QRect& place) {
        const bool besideBoard = place.top() >= board.top() && place.bottom() <= board.bottom();
        return std::tuple(covered(place), covered(place + QMargins(Gap, Gap, Gap, Gap)), !besideBoard,
                          qAbs(place.left() - board.left()), qAbs(place.top() - board.top()));
    };
    return std::ranges::min(places, {}, rank).topLeft();
}
