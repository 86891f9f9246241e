// The larger and the smaller of two integers.
#pragma once

#include <algorithm>

namespace kit {

constexpr int Max(int a, int b) {
    return std::max(a, b);
}

constexpr int Min(int a, int b) {
    return std::min(a, b);
}

}  // namespace kit
