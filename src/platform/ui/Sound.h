// Plays wave files, one at a time: a new sound ends the one before it.
#pragma once

#include <QString>

enum class TPlayMode { Wait, Background };

// The file may be a Qt resource. False when it does not exist or, while waiting, turns out not to be playable.
// Waiting ends with the sound's own length, also on a machine that has no sound device.
bool PlayWave(const QString& fileName, TPlayMode mode);
