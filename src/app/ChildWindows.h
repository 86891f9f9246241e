// Opens and closes the five windows inside the main window as their actions say, and keeps what they show up to date.
#pragma once

#include <utility>

#include <QObject>
#include <QPointer>

#include "app/AccountFrm.h"
#include "app/GameHeader.h"
#include "app/HasheFrm.h"
#include "app/InfoFrm.h"
#include "app/MainActions.h"
#include "app/MoveFrm.h"
#include "app/TimeFrm.h"

class TChildWindows : public QObject {
public:
    TChildWindows(QMdiArea& area, TMainActions& actions, TpvxBoard& board, TdmMoves& dmMoves, QString settingsFile);
    // The windows that are still open save their placements.
    ~TChildWindows() override;

    void ShowChildWindows();

    // The header of the game on the board; it is kept while its window is closed.
    const TGameHeader& Header() const { return header_; }
    void SetHeader(const TGameHeader& header);
    // Does nothing while the moves window is closed.
    void ShowDebutName(const QString& name);

    // Each is null while its window is closed.
    TMoveForm* MoveForm = nullptr;
    TTimeForm* TimeForm = nullptr;
    THasheForm* HasheForm = nullptr;
    TAccountForm* AccountForm = nullptr;
    TInfoForm* InfoForm = nullptr;

private:
    // True when the window has just been opened.
    template <class TWindow, class... TArguments>
    bool Follow(TActionId action, TWindow*& window, TArguments&... arguments);
    void Open(TChildForm& window);
    // For the frame of a child window: where a window of that size covers least.
    QPoint FindPlace(const QWidget& frame, QSize size) const;
    bool CoversTitleBars(const QWidget& frame) const;
    // The other open windows' frames, below the frame and above it.
    std::pair<QList<QRect>, QList<QRect>> Others(const QWidget& frame) const;

    void BoardTimer();
    void UpdateClocks();
    void UpdateAnalysisGrid();
    void UpdateStatistics();
    // In the colour of the side that it favours.
    void ShowValue();

    QMdiArea& area_;
    TMainActions& actions_;
    TpvxBoard& board_;
    TdmMoves& dmMoves_;
    QString settingsFile_;
    TGameHeader header_;
    int timerCount_ = 0;                  // Ticks since the search table was last shown.
    QList<QPointer<TChildForm>> opened_;  // By ShowChildWindows, in this order.
};
