#include "app/HasheFrm.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

// The titles, and as many replies as most positions have.
constexpr int FirstRowCount = 12;
constexpr int ValueColumn = 2;

}  // namespace

THasheForm::THasheForm(QMdiArea& area) : TChildForm(area, "Хэш-таблица", "fsHashe"), StringGrid(new TStringGrid) {
    StringGrid->SetFixedCols(0);
    StringGrid->SetColCount(4);
    StringGrid->SetDefaultColWidth(40);
    StringGrid->SetDefaultRowHeight(15);
    // A won line has the longest value.
    StringGrid->SetColWidth(ValueColumn, qMax(40, fontMetrics().horizontalAdvance("-500000") + 2));
    StringGrid->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, TGridDrawState) {
        StringGridDrawCell(painter, col, row, rect);
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(StringGrid);
    Loaded();
}

QSize THasheForm::sizeHint() const {
    const int rowHeight = StringGrid->DefaultRowHeight() + TCustomGrid::GridLineWidth;
    return {WholeWidth(*StringGrid), FirstRowCount * rowHeight + 2 * StringGrid->frameWidth()};
}

void THasheForm::StringGridDrawCell(QPainter& painter, int col, int row, const QRect& rect) const {
    painter.fillRect(rect, StringGrid->Color().ToQColor());
    QFont font = StringGrid->font();
    font.setBold(row == 0);
    painter.setFont(font);
    painter.setPen(StringGrid->Font()->Color().ToQColor());
    painter.drawText(rect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, StringGrid->Cell(col, row));
}
