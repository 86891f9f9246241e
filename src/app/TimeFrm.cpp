#include "app/TimeFrm.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/ui/Font.h"

TTimeForm::TTimeForm(QMdiArea& area)
    : TChildForm(area, "Время", "fsTime"), lbWhiteTime(new QLabel), lbBlackTime(new QLabel) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(1);
    for (QLabel* clock : {lbWhiteTime, lbBlackTime}) {
        clock->setFont(TFont("Courier New", -13, fsBold).ToQFont());
        clock->setAlignment(Qt::AlignCenter);
        clock->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        clock->setMargin(8);
        SetBackground(*clock, clBtnHighlight);
        layout->addWidget(clock, 1);
    }
    ShowTimes(0, 0);
    Loaded();
}

void TTimeForm::ShowTimes(TDateTime white, TDateTime black) {
    lbWhiteTime->setText(TimeOf(white).toString("HH:mm:ss"));
    lbBlackTime->setText(TimeOf(black).toString("HH:mm:ss"));
}
