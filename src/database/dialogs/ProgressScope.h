// Shows a progress bar for as long as it lives, and has the data module's long loops advance it.
#pragma once

#include <QtGlobal>

class QProgressBar;
class TdmBoard;

// Hidden, but it keeps its place: no layout is worked out while a transaction holds up the event loop.
QProgressBar* CreateProgressBar();

class TProgressScope {
public:
    TProgressScope(TdmBoard& dmBoard, QProgressBar& bar);
    ~TProgressScope();
    Q_DISABLE_COPY_MOVE(TProgressScope)

private:
    TdmBoard& dmBoard_;
    QProgressBar& bar_;
};
