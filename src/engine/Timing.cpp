#include "engine/Timing.h"

#include <chrono>
#include <thread>

void Delay(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

double IncTime(double dateTime, int hours, int minutes, int seconds, int milliseconds) {
    const int days = hours / 24;
    const double rest = hours % 24 * 3'600'000.0 + minutes * 60'000.0 + seconds * 1000.0 + milliseconds;
    const double result = dateTime + days + rest / 86'400'000.0;
    return result < 0 ? result + 1 : result;
}
