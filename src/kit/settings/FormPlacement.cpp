#include "kit/settings/FormPlacement.h"

#include <utility>

#include <QScopeGuard>
#include <QSet>

#include "kit/settings/FramePlacement.h"
#include "kit/settings/IniLink.h"
#include "kit/settings/KitSettings.h"
#include "platform/core/Exception.h"
#include "platform/core/IniFile.h"
#include "platform/core/Reflection.h"
#include "platform/core/RegIniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace kit {

namespace {

constexpr auto VersionKey = "FormVersion";
constexpr auto VisibleKey = "Visible";
constexpr auto ActiveControlKey = "ActiveControl";

static_assert(int(prDynData) == int(TRegistryRoot::DynData));

// The files that the user has been told cannot be written. At the program's end half a dozen windows save to the same
// file, and one message is enough.
QSet<QString> reportedFiles;

}  // namespace

TFormPlacement::TFormPlacement(QObject* owner) : QObject(owner), form_(qobject_cast<TForm*>(owner)) {
    if (!form_)
        return;
    options_ = fpState | fpPosition;
    if (form_->IsLoading())
        connect(form_, &TForm::OnLoaded, this, &TFormPlacement::Loaded);
    else
        TFormPlacement::Loaded();
}

TFormPlacement::~TFormPlacement() {
    while (!links_.isEmpty())
        links_.last()->SetStorage(nullptr);
    if (limits_ && !destroying_)
        limits_->Lift();
}

void TFormPlacement::Loaded() {
    connect(form_, &TForm::BeforeShow, this, &TFormPlacement::FormShow);
    // Connected only now, to come after the form's own handler, which may refuse.
    connect(form_, &TForm::OnCloseQuery, this, &TFormPlacement::FormCloseQuery);
    connect(form_, &TForm::BeforeDestroy, this, &TFormPlacement::FormDestroy);
    form_->installEventFilter(this);
    TFramePlacement::Of(*form_);  // It must be watching before the form first leaves its normal state.
    limits_.emplace(*form_);
    limits_->Set(minMaxInfo_, preventResize_);
}

QString TFormPlacement::IniFileName() const {
    if (!iniFileName_.isEmpty())
        return iniFileName_;
    return useRegistry_ ? GetDefaultIniRegKey() : GetDefaultIniName();
}

QString TFormPlacement::IniSection() const {
    return iniSection_.isEmpty() ? GetDefaultSection(parent()) : iniSection_;
}

void TFormPlacement::SetMinMaxInfo(const TWinMinMaxInfo& info) {
    if (std::exchange(minMaxInfo_, info) != info)
        UpdateLimits();
}

void TFormPlacement::SetPreventResize(bool value) {
    if (std::exchange(preventResize_, value) != value)
        UpdateLimits();
}

void TFormPlacement::UpdateLimits() {
    if (limits_)
        limits_->Set(minMaxInfo_, preventResize_);
    ResetMaxPosition();
}

// A maximised window has its border just outside the screen.
void TFormPlacement::ResetMaxPosition() {
    constexpr int BorderWidths[] = {0, 1, 4, 3, 1, 4};  // By TBorderStyle.
    if (!limits_ || preventResize_ || !minMaxInfo_.IsDefault())
        return;
    const int border = BorderWidths[form_->BorderStyle()];
    TFramePlacement::Of(*form_).SetMaxPosition({-border, -border});
}

void TFormPlacement::WithIniFile(TAccess access, const std::function<void()>& work) {
    if (ini_) {
        work();
        return;
    }
    if (useRegistry_)
        ini_ = std::make_unique<TRegIniFile>(IniFileName(), TRegistryRoot(registryRoot_), access == TAccess::Read);
    else
        ini_ = std::make_unique<TIniFile>(IniFileName());
    const auto close = qScopeGuard([this] { ini_.reset(); });
    work();
    ini_->UpdateFile();
}

void TFormPlacement::SaveFormPlacement() {
    if (!restored_ && active_)
        return;
    WithIniFile(TAccess::Write, [this] {
        WriteInteger(VersionKey, version_);
        SavePlacement();
        DoSavePlacement();
    });
    saved_ = true;
    reportedFiles.remove(IniFileName());
}

void TFormPlacement::RestoreFormPlacement() {
    saved_ = false;
    WithIniFile(TAccess::Read, [this] {
        if (ReadInteger(VersionKey, 0) >= version_) {
            RestorePlacement();
            MarkRestored();
            DoRestorePlacement();
            RestoreActiveControl();
        }
        MarkRestored();
    });
    ResetMaxPosition();
}

void TFormPlacement::SavePlacement() {
    if (form_ && options_.testAnyFlags(fpState | fpPosition)) {
        WriteFormPlacement(*form_, ini_.get(), IniSection());
        ini_->WriteBool(IniSection(), VisibleKey, destroying_);
    }
    if (form_ && options_.testFlag(fpActiveControl) && form_->focusWidget())
        WriteString(ActiveControlKey, form_->focusWidget()->objectName());
    ForEachLink(&TIniLink::SaveToIni);
}

void TFormPlacement::RestorePlacement() {
    if (form_)
        ReadFormPlacement(*form_, ini_.get(), IniSection(), options_.testFlag(fpState), options_.testFlag(fpPosition));
    ForEachLink(&TIniLink::LoadFromIni);
}

void TFormPlacement::ForEachLink(void (TIniLink::*operation)()) {
    for (TIniLink* link : QList(links_)) {
        if (links_.contains(link))  // An earlier link's handler may have removed it.
            (link->*operation)();
    }
}

void TFormPlacement::RestoreActiveControl() {
    if (!form_ || !options_.testFlag(fpActiveControl))
        return;
    auto* control = qobject_cast<QWidget*>(FindComponent(*form_, ReadString(ActiveControlKey)));
    if (control && control->focusPolicy() != Qt::NoFocus && control->isEnabled() && control->isVisibleTo(form_))
        control->setFocus();
}

void TFormPlacement::DoSavePlacement() {
    emit OnSavePlacement();
}

void TFormPlacement::DoRestorePlacement() {
    emit OnRestorePlacement();
}

QString TFormPlacement::ReadString(const QString& key, const QString& defaultValue) {
    return ReadIniString(IniSection(), key, defaultValue);
}

void TFormPlacement::WriteString(const QString& key, const QString& value) {
    WriteIniString(IniSection(), key, value);
}

int TFormPlacement::ReadInteger(const QString& key, int defaultValue) {
    int value = defaultValue;
    WithIniFile(TAccess::Read, [&] { value = IniReadInteger(ini_.get(), IniSection(), key, defaultValue); });
    return value;
}

void TFormPlacement::WriteInteger(const QString& key, int value) {
    WithIniFile(TAccess::Write, [&] { IniWriteInteger(ini_.get(), IniSection(), key, value); });
}

QString TFormPlacement::ReadIniString(const QString& section, const QString& key, const QString& defaultValue) {
    QString value;
    WithIniFile(TAccess::Read, [&] { value = IniReadString(ini_.get(), section, key, defaultValue); });
    return value;
}

void TFormPlacement::WriteIniString(const QString& section, const QString& key, const QString& value) {
    WithIniFile(TAccess::Write, [&] { IniWriteString(ini_.get(), section, key, value); });
}

bool TFormPlacement::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::HideToParent)
        putAway_ = restored_ && !saved_ && form_->Frame()->isMinimized();
    return false;
}

void TFormPlacement::FormShow() {
    // Coming back from the notification area is no new showing: it must not undo what the user has changed.
    if (std::exchange(putAway_, false) || !active_)
        return;
    try {
        RestoreFormPlacement();
    } catch (const std::exception& exception) {
        Application().HandleException(exception);
    }
}

void TFormPlacement::FormCloseQuery(const bool& canClose) {
    if (canClose && active_)
        SaveAndReport();
}

void TFormPlacement::FormDestroy() {
    destroying_ = true;
    if (active_ && !saved_)
        SaveAndReport();
}

void TFormPlacement::SaveAndReport() {
    try {
        SaveFormPlacement();
    } catch (const std::exception& exception) {
        saved_ = true;  // Or the form's destruction would fail and complain again.
        if (dynamic_cast<const EStreamError*>(&exception)) {
            if (reportedFiles.contains(IniFileName()))
                return;
            reportedFiles.insert(IniFileName());
        }
        Application().HandleException(exception);
    }
}

}  // namespace kit
