#include "kit/utils/KitWindowHook.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QScopeGuard>

namespace kit {

namespace {

// The one event filter of a watched widget, which owns it. It stays when its last hook goes, because that may happen in
// the middle of an event.
class TControlHook : public QObject {
    Q_OBJECT

public:
    static TControlHook& Of(QWidget& control) {
        auto* hook = control.findChild<TControlHook*>(QString(), Qt::FindDirectChildrenOnly);
        return hook ? *hook : *new TControlHook(control);
    }

    void Add(TKitWindowHook* hook) {
        hooks_.prepend(hook);
        parent()->installEventFilter(this);
    }

    void Remove(TKitWindowHook* hook) { hooks_.removeOne(hook); }

protected:
    bool eventFilter(QObject* control, QEvent* event) override {
        if (event == passing_)
            return false;
        const QPointer self(this);
        const bool handled = Ask(&TKitWindowHook::BeforeMessage, *event);
        if (!self || (handled && event->type() != QEvent::DeferredDelete))
            return true;
        if (std::ranges::none_of(hooks_, [](const auto& hook) { return bool(hook->AfterMessage); }))
            return false;

        PassOn(*control, *event);
        if (self)
            Ask(&TKitWindowHook::AfterMessage, *event);
        if (event->isInputEvent())
            event->accept();  // If the widget ignored it, its parents have had their turn already.
        return true;
    }

private:
    explicit TControlHook(QWidget& control) : QObject(&control) {}

    // A filter is not called again after the widget, so we deliver the event ourselves: by the full road, on which the
    // widget's other filters lie.
    void PassOn(QObject& control, QEvent& event) {
        const auto restore = qScopeGuard([self = QPointer(this), outer = std::exchange(passing_, &event)] {
            if (self)
                self->passing_ = outer;
        });
        QCoreApplication::instance()->notify(&control, &event);
    }

    // A handler may detach or delete any hook, or the widget.
    bool Ask(TKitWindowHook::THookMessageEvent TKitWindowHook::*handler, QEvent& event) {
        const QPointer self(this);
        bool handled = false;
        for (const QPointer<TKitWindowHook>& hook : QList(hooks_)) {
            if (handled || !self)
                break;
            if (const auto call = hook && hooks_.contains(hook) ? hook->*handler : nullptr)
                call(event, handled);
        }
        return handled;
    }

    QList<QPointer<TKitWindowHook>> hooks_;  // The last attached first.
    QEvent* passing_ = nullptr;
};

}  // namespace

TKitWindowHook::~TKitWindowHook() {
    Detach();
}

void TKitWindowHook::SetActive(bool value) {
    if (value == active_)
        return;
    Detach();
    active_ = value;
    Attach();
}

void TKitWindowHook::SetWinControl(QWidget* control) {
    if (control == control_)
        return;
    Detach();
    control_ = control;
    Attach();
}

void TKitWindowHook::Attach() {
    if (!active_ || !control_)
        return;
    TControlHook& controlHook = TControlHook::Of(*control_);
    controlHook.Add(this);
    attachedTo_ = &controlHook;
}

void TKitWindowHook::Detach() {
    if (auto* controlHook = qobject_cast<TControlHook*>(attachedTo_))
        controlHook->Remove(this);
    attachedTo_ = nullptr;
}

}  // namespace kit

#include "KitWindowHook.moc"
