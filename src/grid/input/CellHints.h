// Shows the whole text of a cell or a title that is cut off, as soon as the mouse is over it, and a title's own hint
// once the mouse has rested there.
#pragma once

#include <optional>

#include <QPointer>

#include "grid/input/ToolTipsWindow.h"
#include "platform/ui/grid/GridTypes.h"

namespace grid {

class TColumn;
class TCustomDataGrid;

class TCellHints : public QObject {
public:
    explicit TCellHints(TCustomDataGrid& grid);

    // What the hint shows is no longer what the mouse is over.
    void Hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when a hint is shown.
    bool Update(QPoint point, bool rested);
    std::optional<TCellHint> TitleHint(const TColumn& column, bool rested) const;
    std::optional<TCellHint> DataHint(TColumn& column, int row) const;
    // The rectangle is that of the text.
    bool Fits(const TCellHint& hint, const TFont& font, const QRect& rect) const;

    TCustomDataGrid& grid_;
    QPointer<TToolTipsWindow> window_;
    TGridCoord cell_;
};

}  // namespace grid
