// The little window in which a grid shows a hint.
#pragma once

#include <QWidget>

#include "grid/painting/CellText.h"
#include "platform/ui/Font.h"

namespace grid {

struct TCellHint {
    QString text;
    TFont font;
    TColor background = clInfoBk;
    TAlignment alignment = taLeftJustify;
    bool wordWrap = false;
    // The cell that the hint belongs to, in the grid's viewport.
    QRect place{};
};

class TToolTipsWindow : public QWidget {
    Q_OBJECT

public:
    explicit TToolTipsWindow(QWidget& viewport);

    const TCellHint& Hint() const { return hint_; }
    void Show(const TCellHint& hint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCellHint hint_;
};

}  // namespace grid
