#include "platform/ui/Sound.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QtEndian>

namespace {

QUrl UrlOf(const QString& fileName) {
    return fileName.startsWith(':') ? QUrl("qrc" + fileName)
                                    : QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
}

// Loaded sounds are kept, so that a move is heard without delay from the second time on.
QSoundEffect& StopAllAndLoad(const QUrl& source) {
    QSoundEffect* wanted = nullptr;
    for (auto* effect : qApp->findChildren<QSoundEffect*>(Qt::FindDirectChildrenOnly)) {
        effect->stop();
        if (effect->source() == source)
            wanted = effect;
    }
    if (!wanted) {
        wanted = new QSoundEffect(qApp);
        wanted->setSource(source);
    }
    return *wanted;
}

// Judged from the file's size and the bytes per second in its format chunk; 0 for a file that is no wave.
int LengthInMilliseconds(const QString& fileName) {
    constexpr int ByteRateOffset = 16;
    constexpr qint64 Longest = 600'000;
    QFile file(fileName);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
    const qsizetype format = header.indexOf("fmt ");
    if (format < 0 || header.size() < format + ByteRateOffset + 4)
        return 0;
    const auto byteRate = qFromLittleEndian<quint32>(header.constData() + format + ByteRateOffset);
    return byteRate == 0 ? 0 : int(std::min(file.size() * 1000 / byteRate, Longest));
}

void WaitForEnd(QSoundEffect& effect, int length) {
    // Without a device the effect stays "playing" for ever, hence the bound.
    constexpr int StartingTime = 500;
    QEventLoop loop;
    QTimer::singleShot(length + StartingTime, &loop, &QEventLoop::quit);
    const auto quitAtEnd = [&] {
        if (!effect.isPlaying() || effect.status() == QSoundEffect::Error)
            loop.quit();
    };
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, quitAtEnd);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

bool PlayWave(const QString& fileName, TPlayMode mode) {
    if (!QFileInfo(fileName).isFile())
        return false;
    QSoundEffect& effect = StopAllAndLoad(UrlOf(fileName));
    effect.play();
    if (mode == TPlayMode::Wait)
        WaitForEnd(effect, LengthInMilliseconds(fileName));
    return effect.status() != QSoundEffect::Error;
}
