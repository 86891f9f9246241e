// The font of a control, which holds it as a member. It and the widget's own font are kept equal, so it follows the
// parent's font until either is changed.
#pragma once

#include "platform/ui/Font.h"

class QWidget;

class TControlFont : public TFont {
public:
    explicit TControlFont(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeWidgetFont();

    QWidget& control_;
};
