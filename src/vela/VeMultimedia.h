// Plays a wave from a file or from the program's resources. The buttons of a form play their clicks through it.
#pragma once

#include <QObject>

class TForm;

namespace vela {

// Where a sound without a folder is looked for; a relative path starts in the program's folder.
inline QString SoundsFolder = QStringLiteral("Sounds/");

class TvelaSound : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Async READ Async WRITE SetAsync)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    using QObject::QObject;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Whether playing returns at once instead of at the end of the sound.
    bool Async() const { return async_; }
    void SetAsync(bool async) { async_ = async; }

    // All three tell whether playing started. A file name without an extension gets ".wav".
    bool PlayFile(const QString& fileName);
    // A module is a folder of the resources, such as "vela"; the program's own is their root.
    bool PlayResourceFrom(const QString& module, const QString& name);
    bool PlayResource(const QString& name) { return PlayResourceFrom({}, name); }

signals:
    // The sound was found and handed to the player.
    void OnSound();

private:
    bool Play(const QString& path);

    bool enabled_ = true;
    bool async_ = false;
};

// The form's first sound component, or null.
TvelaSound* FindSoundComponent(const TForm* form);

}  // namespace vela
