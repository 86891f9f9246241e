// The window with the user's possible replies and the answers that the computer has prepared for them.
#pragma once

#include "app/ChildForm.h"
#include "platform/ui/grid/StringGrid.h"

class THasheForm : public TChildForm {
    Q_OBJECT

public:
    explicit THasheForm(QMdiArea& area);

    QSize sizeHint() const override;

    TStringGrid* const StringGrid;

private:
    void StringGridDrawCell(QPainter& painter, int col, int row, const QRect& rect) const;
};
