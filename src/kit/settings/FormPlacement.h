// Restores its form's placement whenever the form is shown, and saves it when the form closes or is destroyed while
// open. The form owns it; as a member of the form it needs the form's destructor to begin with Destroying().
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "kit/settings/WindowLimits.h"
#include "platform/core/CustomIniFile.h"

class TForm;

namespace kit {

class TIniLink;

enum TPlacementOption { fpState = 1, fpPosition = 2, fpActiveControl = 4 };
Q_DECLARE_FLAGS(TPlacementOptions, TPlacementOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPlacementOptions)

enum TPlacementRegRoot { prCurrentUser, prLocalMachine, prCurrentConfig, prClassesRoot, prUsers, prDynData };

class TFormPlacement : public QObject {
    Q_OBJECT

public:
    // With an owner that is no form, nothing happens by itself.
    explicit TFormPlacement(QObject* owner);
    ~TFormPlacement() override;

    // Whether restoring and saving take place by themselves.
    bool Active() const { return active_; }
    void SetActive(bool value) { active_ = value; }
    // The file or the registry key. Both getters give the default when nothing was set.
    QString IniFileName() const;
    void SetIniFileName(const QString& name) { iniFileName_ = name; }
    QString IniSection() const;
    void SetIniSection(const QString& section) { iniSection_ = section; }
    TWinMinMaxInfo MinMaxInfo() const { return minMaxInfo_; }
    void SetMinMaxInfo(const TWinMinMaxInfo& info);
    TPlacementOptions Options() const { return options_; }
    void SetOptions(TPlacementOptions options) { options_ = options; }
    bool PreventResize() const { return preventResize_; }
    void SetPreventResize(bool value);
    TPlacementRegRoot RegistryRoot() const { return registryRoot_; }
    void SetRegistryRoot(TPlacementRegRoot root) { registryRoot_ = root; }
    bool UseRegistry() const { return useRegistry_; }
    void SetUseRegistry(bool value) { useRegistry_ = value; }
    // What was stored by a smaller version is ignored.
    int Version() const { return version_; }
    void SetVersion(int version) { version_ = version; }

    // All or nothing. While active it waits for the first restore, so that defaults never replace the user's settings.
    void SaveFormPlacement();
    void RestoreFormPlacement();

    // One key of the own section.
    QString ReadString(const QString& key, const QString& defaultValue = {});
    void WriteString(const QString& key, const QString& value);
    int ReadInteger(const QString& key, int defaultValue);
    void WriteInteger(const QString& key, int value);
    virtual QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue);
    virtual void WriteIniString(const QString& section, const QString& key, const QString& value);

    // Open during one operation only, otherwise none.
    TCustomIniFile* IniFileObject() const { return ini_.get(); }

signals:
    void OnSavePlacement();
    void OnRestorePlacement();

protected:
    bool IsLoading() const { return form_ && !limits_; }
    void MarkRestored() { restored_ = true; }

    virtual void Loaded();
    virtual void SavePlacement();
    virtual void RestorePlacement();
    virtual void DoSavePlacement();
    virtual void DoRestorePlacement();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TIniLink;
    enum class TAccess { Read, Write };

    void WithIniFile(TAccess access, const std::function<void()>& work);
    void ForEachLink(void (TIniLink::*operation)());
    void RestoreActiveControl();
    void UpdateLimits();
    void ResetMaxPosition();

    void FormShow();
    void FormCloseQuery(const bool& canClose);
    void FormDestroy();
    void SaveAndReport();

    TForm* form_;
    bool active_ = true;
    QString iniFileName_;
    QString iniSection_;
    TWinMinMaxInfo minMaxInfo_;
    TPlacementOptions options_;
    bool preventResize_ = false;
    TPlacementRegRoot registryRoot_ = prCurrentUser;
    bool useRegistry_ = false;
    int version_ = 0;

    std::unique_ptr<TCustomIniFile> ini_;
    QList<TIniLink*> links_;
    std::optional<TWindowLimits> limits_;
    bool saved_ = false;  // Since the last restore.
    bool restored_ = false;
    bool destroying_ = false;
    bool putAway_ = false;  // Hidden only for as long as it is minimised.
};

}  // namespace kit
