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

constexpr microseconds DeviceBuffer = 150ms;
// The device starts only with a full buffer and drops what is in it at the end, which would swallow a short click.
constexpr microseconds TrailingSilence = 2 * DeviceBuffer;
// A device that has not finished this long after the sound's time never will.
constexpr auto Patience = 1s;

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

    // The playback may be gone when this returns.
    void WaitForEnd() {
        const microseconds length(sink_.format().durationForBytes(qint32(samples_.size())));
        QEventLoop loop;
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(length + Patience), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QBuffer samples_;
    QAudioSink sink_;
};

QPointer<TPlayback> playback;

// The sound server must be left before the application object and Qt's link to the server are gone.
void StopPlayback() {
    delete playback;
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
        playback->WaitForEnd();
    return started;
}
