#include "app/AccountFrm.h"

#include <QFormLayout>
#include <QLabel>

TAccountForm::TAccountForm(QMdiArea& area)
    : TChildForm(area, "Расчет", "fsAccount"),
      lbCount(new QLabel),
      lbDepth(new QLabel),
      lbValue(new QLabel),
      lbMove(new QLabel),
      lbDBCount(new QLabel) {
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setVerticalSpacing(4);
    layout->setLabelAlignment(Qt::AlignLeft);
    layout->addRow("Количество _____", lbCount);
    layout->addRow("Глубина ________", lbDepth);
    layout->addRow("Оценка ________", lbValue);
    layout->addRow("Лучший ход _____ ", lbMove);
    layout->addRow("Прочитано из ЭБ", lbDBCount);
    // A long search counts thousands of millions of positions.
    lbCount->setMinimumWidth(fontMetrics().horizontalAdvance("00000000000"));
    Loaded();
}
