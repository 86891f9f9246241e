#include "app/ChildForm.h"

#include <QScrollBar>

#include "platform/ui/grid/CustomGrid.h"

namespace {

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color.ToQColor());
    widget.setPalette(palette);
}

}  // namespace

TChildForm::TChildForm(QMdiArea& area, const QString& caption, const QString& storageName)
    : TForm(area), Storage(new kit::TFormStorage(this)) {
    setWindowTitle(caption);
    Storage->setObjectName(storageName);
}

void SetBackground(QWidget& widget, TColor color) {
    widget.setAutoFillBackground(true);
    SetPaletteColor(widget, QPalette::Window, color);
}

void SetTextColor(QWidget& widget, TColor color) {
    SetPaletteColor(widget, QPalette::WindowText, color);
}

int WholeWidth(const TCustomGrid& grid) {
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < grid.ColCount(); ++col)
        width += grid.ColWidth(col) + TCustomGrid::GridLineWidth;
    return width;
}
