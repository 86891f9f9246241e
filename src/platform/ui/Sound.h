// Plays wave files, one at a time: a new sound ends the one before it.
#pragma once

#include <QString>

enum class TPlayMode { Wait, Background };

// The file may be a Qt resource. False, at once, when it is missing or no wave, or the machine has no sound device.
// While the end is waited for, windows are painted and timers run, but the user's input has to wait too.
bool PlayWave(const QString& fileName, TPlayMode mode);
