// Lets a component watch and answer the events of a widget without the widget knowing. Of several hooks on one widget
// the one attached last is asked first.
#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

namespace kit {

class TKitWindowHook : public QObject {
    Q_OBJECT

public:
    using THookMessageEvent = std::function<void(QEvent& event, bool& handled)>;

    using QObject::QObject;
    ~TKitWindowHook() override;

    bool Active() const { return active_; }
    void SetActive(bool value);
    // None once the widget is gone.
    QWidget* WinControl() const { return control_; }
    void SetWinControl(QWidget* control);

    // A handled event goes to no further hook and not to the widget, unless it is the widget's deletion.
    THookMessageEvent BeforeMessage;
    // After the widget has had the event. A handled event goes to no further hook.
    THookMessageEvent AfterMessage;

private:
    void Attach();
    void Detach();

    bool active_ = true;
    QPointer<QWidget> control_;
    QPointer<QObject> attachedTo_;
};

}  // namespace kit
