#include "platform/ui/Sound.h"

#include <chrono>

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include "platform/ui/Wave.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;

// It is filled on the user-interface thread, so it must last through that thread's busy moments.
constexpr microseconds DeviceBuffer = 400ms;
// The device starts only with a full buffer and drops what is in it at the end, which would swallow a short click.
constexpr microseconds TrailingSilence = 2 * DeviceBuffer;
// How much later than its own length a sound has surely been heard.
constexpr microseconds Latency = 100ms;

// One playing of one wave. It destroys itself at the end, and so frees the device.
class TPlayback : public QObject {
public:
    TPlayback(const QAudioDevice& device, const TWave& wave) : QObject(qApp), sink_(device, wave.format) {
        const char silence = wave.format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
        samples_.setData(wave.samples + QByteArray(wave.format.bytesForDuration(TrailingSilence.count()), silence));
        samples_.open(QIODevice::ReadOnly);
        connect(&sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::StoppedState || (state == QAudio::IdleState && samples_.atEnd()))
                deleteLater();
        });
        sink_.setBufferSize(wave.format.bytesForDuration(DeviceBuffer.count()));
        sink_.start(&samples_);
    }
    ~TPlayback() override { sink_.disconnect(this); }

    bool Started() const { return sink_.state() != QAudio::StoppedState; }

private:
    QBuffer samples_;
    QAudioSink sink_;
};

QPointer<TPlayback> playback;

// The sound server must be left before the application object and Qt's link to the server are gone.
void StopPlayback() {
    delete playback;
}

// By the clock and not by the device's word, which a device that hangs would never give.
void WaitForEnd(const TWave& wave) {
    const microseconds length(wave.format.durationForBytes(qint32(wave.samples.size())));
    QEventLoop loop;
    QObject::connect(playback, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(length + Latency), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

std::optional<TWave> ReadWave(const QString& fileName) {
    QFile file(fileName);
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly) ? ParseWave(file.readAll()) : std::nullopt;
}

}  // namespace

bool PlayWave(const QString& fileName, TPlayMode mode) {
    const std::optional<TWave> wave = ReadWave(fileName);
    const QAudioDevice device = wave ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    if (device.isNull())
        return false;

    [[maybe_unused]] static const bool stoppedAtExit = (qAddPostRoutine(StopPlayback), true);
    StopPlayback();
    playback = new TPlayback(device, *wave);
    const bool started = playback->Started();
    if (started && mode == TPlayMode::Wait)
        WaitForEnd(*wave);
    return started;
}
