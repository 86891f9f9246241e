// The samples of an uncompressed wave file, in a form that an audio device takes.
#pragma once

#include <optional>

#include <QAudioFormat>
#include <QByteArray>

struct TWave {
    QAudioFormat format;
    QByteArray samples;
};

// Nothing for a file that is no such wave. One that was cut short gives the samples that it still has.
std::optional<TWave> ParseWave(const QByteArray& file);
