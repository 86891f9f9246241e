#include <gtest/gtest.h>

#include <QtEndian>

#include "platform/core/Files.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Wave.h"

namespace {

const QString MoveSound = TESTS_DIR "/../resources/sounds/move.wav";

// Mono at 8000 Hz, with a chunk of odd size before the samples.
QByteArray WaveFile(quint8 encoding, quint8 bits, const QByteArray& samples) {
    QByteArray format = QByteArray::fromHex("10000000 0000 0100 401f0000 00000000 0000 0000");
    format[4] = char(encoding);
    format[18] = char(bits);
    QByteArray size(4, 0);
    qToLittleEndian(quint32(samples.size()), size.data());
    return "RIFF....WAVEfmt " + format + "LIST" + QByteArray::fromHex("03000000 61626300") + "data" + size + samples;
}

TEST(Wave, ReadsUncompressedSamplesOnly) {
    const struct {
        quint8 encoding, bits;
        QAudioFormat::SampleFormat format;
        const char* samples;
    } cases[] = {{1, 8, QAudioFormat::UInt8, "abcdefg"}, {1, 16, QAudioFormat::Int16, "abcdef"},
                 {1, 24, QAudioFormat::Int16, "bcef"},   {3, 32, QAudioFormat::Float, "abcd"},
                 {2, 16, QAudioFormat::Unknown, ""},     {1, 0, QAudioFormat::Unknown, ""}};
    for (const auto& [encoding, bits, format, samples] : cases) {
        const TWave wave = ParseWave(WaveFile(encoding, bits, "abcdefg")).value_or(TWave());
        EXPECT_EQ(wave.format.sampleFormat(), format) << int(bits);
        EXPECT_EQ(wave.samples, QByteArray(samples));
    }
    EXPECT_EQ(ParseWave(ReadFile(MoveSound)).value().format.sampleRate(), 44100);
}

TEST(Wave, AFileCutShortKeepsItsWholeSamples) {
    const QByteArray file = WaveFile(1, 16, "abcd");
    for (qsizetype size = 0; size < file.size(); ++size) {
        const std::optional<TWave> wave = ParseWave(file.left(size));
        EXPECT_EQ(wave ? wave->samples : "none", QByteArray(size >= file.size() - 2 ? "ab" : "none")) << size;
    }
}

TEST(Sound, WithoutADeviceNothingIsWaitedForAndNothingCountsAsPlayed) {
    for (const TPlayMode mode : {TPlayMode::Wait, TPlayMode::Background}) {
        EXPECT_FALSE(PlayWave(MoveSound, mode));
        EXPECT_FALSE(PlayWave("missing.wav", mode));
    }
}

}  // namespace
