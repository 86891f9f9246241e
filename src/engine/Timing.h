// Small aids for the board's clocks and pauses.
#pragma once

// Blocks the calling thread.
void Delay(unsigned milliseconds);

// A date-time counts days, and its fraction is the time of day. A result before day 0 wraps round midnight.
double IncTime(double dateTime, int hours, int minutes, int seconds, int milliseconds);
