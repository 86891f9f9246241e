#include "vela/VeMultimedia.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "platform/ui/Sound.h"
#include "vela/VeUtils.h"

namespace vela {

bool TvelaSound::PlayFile(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const QDir sounds(QDir(ProgramFolder()).filePath(SoundsFolder));
    const QString path = name == fileName ? sounds.filePath(name) : fileName;
    return Play(name.contains('.') ? path : path + ".wav");
}

bool TvelaSound::PlayResourceFrom(const QString& module, const QString& name) {
    return Play(QDir::cleanPath(":/" + module + '/' + name));
}

bool TvelaSound::Play(const QString& path) {
    if (!enabled_ || !FileExists(path))
        return false;
    // Timers run while the sound is waited for, and one of them may close the form.
    const QPointer alive(this);
    const bool started = PlayWave(path, async_ ? TPlayMode::Background : TPlayMode::Wait);
    if (alive)
        emit OnSound();
    return started;
}

TvelaSound* FindSoundComponent(const TForm* form) {
    for (QObject* component : form ? ComponentsOf(*form) : QObjectList()) {
        if (auto* sound = qobject_cast<TvelaSound*>(component))
            return sound;
    }
    return nullptr;
}

}  // namespace vela
