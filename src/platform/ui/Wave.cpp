#include "platform/ui/Wave.h"

#include <QtEndian>

namespace {

constexpr int FileHeaderSize = 12;
constexpr int ChunkHeaderSize = 8;
constexpr int MaxChannels = 8;
constexpr quint32 MaxSampleRate = 384'000;

enum TEncoding { Integers = 1, Floats = 3, Extensible = 0xFFFE };

// 0 beyond the end.
template <class T>
T NumberAt(const QByteArray& bytes, qsizetype offset) {
    return offset + qsizetype(sizeof(T)) <= bytes.size() ? qFromLittleEndian<T>(bytes.constData() + offset) : 0;
}

QByteArray FindChunk(const QByteArray& file, const char* name) {
    for (qsizetype at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const qsizetype size = NumberAt<quint32>(file, at + 4);
        if (file.mid(at, 4) == name)
            return file.mid(at + ChunkHeaderSize, size);
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

QAudioFormat::SampleFormat SampleFormatOf(int encoding, int bits) {
    constexpr struct {
        TEncoding encoding;
        int bits;
        QAudioFormat::SampleFormat format;
    } Formats[] = {{Integers, 8, QAudioFormat::UInt8},
                   {Integers, 16, QAudioFormat::Int16},
                   {Integers, 24, QAudioFormat::Int16},
                   {Integers, 32, QAudioFormat::Int32},
                   {Floats, 32, QAudioFormat::Float}};
    for (const auto& known : Formats) {
        if (known.encoding == encoding && known.bits == bits)
            return known.format;
    }
    return QAudioFormat::Unknown;
}

QByteArray To16Bits(const QByteArray& samplesOf24Bits) {
    QByteArray samples;
    for (qsizetype at = 0; at + 3 <= samplesOf24Bits.size(); at += 3)
        samples.append(samplesOf24Bits.constData() + at + 1, 2);
    return samples;
}

}  // namespace

std::optional<TWave> ParseWave(const QByteArray& file) {
    if (!file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    const QByteArray header = FindChunk(file, "fmt ");
    const int encoding = NumberAt<quint16>(header, NumberAt<quint16>(header, 0) == Extensible ? 24 : 0);
    const int channels = NumberAt<quint16>(header, 2);
    const auto sampleRate = NumberAt<quint32>(header, 4);
    const int bits = NumberAt<quint16>(header, 14);
    if (channels > MaxChannels || sampleRate > MaxSampleRate)
        return std::nullopt;

    TWave wave{{}, FindChunk(file, "data")};
    wave.format.setSampleFormat(SampleFormatOf(encoding, bits));
    wave.format.setChannelCount(channels);
    wave.format.setSampleRate(int(sampleRate));
    if (!wave.format.isValid())
        return std::nullopt;
    if (bits == 24)
        wave.samples = To16Bits(wave.samples);
    wave.samples.chop(wave.samples.size() % wave.format.bytesPerFrame());
    return wave.samples.isEmpty() ? std::nullopt : std::optional(wave);
}
