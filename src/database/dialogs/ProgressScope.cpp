#include "database/dialogs/ProgressScope.h"

#include <QProgressBar>

#include "database/store/DMBoardFrm.h"

QProgressBar* CreateProgressBar() {
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    bar->hide();
    return bar;
}

TProgressScope::TProgressScope(TdmBoard& dmBoard, QProgressBar& bar) : dmBoard_(dmBoard), bar_(bar) {
    bar.reset();
    bar.show();
    // The bar paints itself at once when its value has changed enough to be seen.
    dmBoard.ProgressBar = [&bar](int position, int max) {
        bar.setMaximum(max);
        bar.setValue(position);
    };
}

TProgressScope::~TProgressScope() {
    dmBoard_.ProgressBar = nullptr;
    bar_.hide();
}
