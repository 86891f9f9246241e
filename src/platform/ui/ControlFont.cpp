#include "platform/ui/ControlFont.h"

#include <QEvent>
#include <QWidget>

TControlFont::TControlFont(QWidget& control) : control_(control) {
    TakeWidgetFont();
    control.installEventFilter(this);
    connect(this, &TFont::OnChange, &control, [this] {
        control_.setFont(ToQFont());
        control_.update();
    });
}

bool TControlFont::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FontChange)
        TakeWidgetFont();
    return false;
}

void TControlFont::TakeWidgetFont() {
    const QSignalBlocker silence(this);
    if (ToQFont() != control_.font())
        SetQFont(control_.font());
}
