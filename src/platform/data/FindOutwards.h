// The search by which a storage finds a record's position: the record is nearly always close to the one read last.
#pragma once

#include <algorithm>

// The position in 0..count-1 nearest to `start` for which `matches` is true, or -1.
template <typename TPredicate>
int FindOutwards(int count, int start, TPredicate matches) {
    for (int up = std::min(start, count), down = up - 1; up < count || down >= 0; ++up, --down) {
        if (up < count && matches(up))
            return up;
        if (down >= 0 && matches(down))
            return down;
    }
    return -1;
}
