// Offers the languages of a language file and writes the texts of one of them into the components of the open forms.
// A damaged file is reported to the user, and changes neither the component nor any form.
#pragma once

#include <QObject>
#include <QStringList>

namespace vela {

class TvelaMultiLNG : public QObject {
    Q_OBJECT
    Q_PROPERTY(TvelaMultiLNGActivate Activate READ Activate WRITE SetActivate)
    Q_PROPERTY(QString LangFile READ LangFile WRITE SetLangFile)
    Q_PROPERTY(int LangID READ LangID WRITE SetLangID)
    Q_PROPERTY(QString LangName READ LangName WRITE SetLangName)

public:
    // When the owner form has the texts written again.
    enum TvelaMultiLNGActivate { laNone, laOnFormCreate, laBeforeFormActivate, laAfterFormActivate };
    Q_ENUM(TvelaMultiLNGActivate)

    explicit TvelaMultiLNG(QObject* owner = nullptr);

    QString LangFile() const { return langFile_; }
    // Reads the list of languages. A file that cannot be opened is ignored.
    void SetLangFile(const QString& fileName);
    const QStringList& Languages() const { return languages_; }

    // -1 while no language is chosen.
    int LangID() const { return langID_; }
    // Translates, unless the owner is still being built. Throws EStreamError when the file can no longer be opened.
    void SetLangID(int id);
    QString LangName() const { return langName_; }
    void SetLangName(const QString& name);

    TvelaMultiLNGActivate Activate() const { return activate_; }
    void SetActivate(TvelaMultiLNGActivate activate);

private:
    // False when the file was found damaged.
    bool Translate(int language);
    void Report(const QString& error);
    void HookOwnerEvent();
    void UnhookOwnerEvent();
    void OwnerEventHandler();

    QString langFile_;
    QStringList languages_;
    int langID_ = -1;
    QString langName_;
    TvelaMultiLNGActivate activate_ = laNone;
    QMetaObject::Connection ownerEvent_;
};

using TvelaMultiLNGActivate = TvelaMultiLNG::TvelaMultiLNGActivate;
using enum TvelaMultiLNG::TvelaMultiLNGActivate;

}  // namespace vela
