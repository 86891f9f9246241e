#include "platform/ui/EditExit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "platform/core/Exception.h"
#include "platform/ui/Application.h"

namespace {

// Qt moves the focus before it delivers the press, so the press can still be stopped. Let through, it would leave a
// button stuck down beneath the message box, or move a grid off the record.
class TPressEater : public QObject {
public:
    explicit TPressEater(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonPress; }
};

}  // namespace

bool IsExit(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason &&
           event.reason() != Qt::MenuBarFocusReason;
}

bool TryExit(QLineEdit& edit, const QFocusEvent& event, const std::function<void()>& accept) {
    try {
        accept();
        return true;
    } catch (const Exception&) {
        if (edit.isVisible())
            edit.setFocus();
        edit.selectAll();
        if (event.reason() == Qt::MouseFocusReason)
            DropLeavingPress(edit);
        Application().HandleExceptionLater();
        return false;
    }
}

void DropLeavingPress(QWidget& control) {
    // Gone ahead of any message box that is asked for later, whose buttons must work.
    auto* eater = new TPressEater(&control);
    QMetaObject::invokeMethod(
        &control, [eater] { delete eater; }, Qt::QueuedConnection);
}
