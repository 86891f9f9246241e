#include "vela/velaMultiLng.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "vela/LanguageFile.h"
#include "vela/VeDialogs.h"
#include "vela/VeUtils.h"

namespace vela {

namespace {

QObject* FindTarget(const TPropertyText& text) {
    const TForm* form = FindFormByName(text.form);
    for (QObject* component : form ? ComponentsOf(*form) : QObjectList()) {
        if (text.component.compare(component->objectName(), Qt::CaseInsensitive) == 0)
            return component;
    }
    return nullptr;
}

void Apply(const TPropertyText& text) {
    QObject* component = FindTarget(text);
    if (!component)
        return;
    if (text.value.typeId() == QMetaType::QString)
        SetStrPropByName(*component, text.property, text.value.toString());
    else
        SetObjectPropByName(*component, text.property, text.value);
}

}  // namespace

TvelaMultiLNG::TvelaMultiLNG(QObject* owner) : QObject(owner) {
    // Hooked anew once the form is built, so as to come after the form's own handler of OnCreate.
    if (auto* form = qobject_cast<TForm*>(owner))
        connect(form, &TForm::OnLoaded, this, &TvelaMultiLNG::HookOwnerEvent);
}

void TvelaMultiLNG::SetLangFile(const QString& fileName) {
    if (fileName == langFile_)
        return;
    if (fileName.isEmpty()) {
        SetLangID(-1);
        langFile_.clear();
        languages_.clear();
        return;
    }
    try {
        languages_ = TLanguageFile(fileName).Languages();
        langFile_ = fileName;
    } catch (const ELanguageFileError& error) {
        Report(error.Message());
    } catch (const EStreamError&) {
        // The file is optional.
    }
}

void TvelaMultiLNG::SetLangID(int id) {
    id = std::clamp(id, -1, int(languages_.size()) - 1);
    if (IsLoading(*this) || Translate(id)) {
        langID_ = id;
        langName_ = languages_.value(id);
    }
}

void TvelaMultiLNG::SetLangName(const QString& name) {
    const auto found = std::ranges::find_if(
        languages_, [&](const QString& language) { return language.compare(name, Qt::CaseInsensitive) == 0; });
    SetLangID(found == languages_.end() ? -1 : int(found - languages_.begin()));
}

void TvelaMultiLNG::SetActivate(TvelaMultiLNGActivate activate) {
    activate_ = activate;
    HookOwnerEvent();
}

bool TvelaMultiLNG::Translate(int language) {
    if (language < 0)
        return true;
    try {
        std::ranges::for_each(TLanguageFile(langFile_).ReadTexts(language), Apply);
        return true;
    } catch (const ELanguageFileError& error) {
        Report(error.Message());
        return false;
    }
}

void TvelaMultiLNG::Report(const QString& error) {
    // A form that is being built must not wait for the user: the message follows when the program is running.
    const Qt::ConnectionType when = IsLoading(*this) ? Qt::QueuedConnection : Qt::DirectConnection;
    const auto show = [error] { ShowError(error); };
    QMetaObject::invokeMethod(this, show, when);
}

void TvelaMultiLNG::HookOwnerEvent() {
    UnhookOwnerEvent();
    auto* form = qobject_cast<TForm*>(parent());
    if (!form || activate_ == laNone)
        return;
    const auto event = activate_ == laOnFormCreate         ? &TForm::OnCreate
                       : activate_ == laBeforeFormActivate ? &TForm::BeforeActivate
                                                           : &TForm::AfterActivate;
    ownerEvent_ = connect(form, event, this, &TvelaMultiLNG::OwnerEventHandler);
}

void TvelaMultiLNG::UnhookOwnerEvent() {
    disconnect(ownerEvent_);
}

void TvelaMultiLNG::OwnerEventHandler() {
    Translate(langID_);
}

}  // namespace vela
