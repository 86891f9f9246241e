#include "app/ChildWindows.h"

#include <utility>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include "app/BoardLook.h"
#include "app/FreePlace.h"
#include "kit/settings/FramePlacement.h"

namespace {

constexpr int TicksPerAnalysis = 10;
// The narrow windows open equally wide, so that they make a tidy column.
constexpr int FirstWidth = 192;

int TitleHeight(const QWidget& frame) {
    return frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
}

}  // namespace

TChildWindows::TChildWindows(QMdiArea& area, TMainActions& actions, TpvxBoard& board, TdmMoves& dmMoves,
                             QString settingsFile)
    : area_(area), actions_(actions), board_(board), dmMoves_(dmMoves), settingsFile_(std::move(settingsFile)) {
    actions.SetHandler({actWindowMove, actWindowTime, actWindowHashe, actWindowAccount, actWindowInfo},
                       [this] { ShowChildWindows(); });
    connect(&board, &TpvxBoard::OnTimer, this, &TChildWindows::BoardTimer);
    connect(&board, &TpvxBoard::OnBoardChange, this, &TChildWindows::ShowValue);
}

TChildWindows::~TChildWindows() {
    // Each while its frame is still whole, since that has the placement.
    for (const QMdiSubWindow* frame : area_.subWindowList())
        delete frame->widget();
}

template <class TWindow, class... TArguments>
bool TChildWindows::Follow(TActionId action, TWindow*& window, TArguments&... arguments) {
    if (actions_.Checked(action) == (window != nullptr))
        return false;
    if (window) {
        window->Close();
        return false;
    }
    window = new TWindow(area_, arguments...);
    connect(window, &TForm::OnClose, this, [this, action, &window] {
        actions_[action].setChecked(false);
        window = nullptr;
    });
    Open(*window);
    return true;
}

void TChildWindows::ShowChildWindows() {
    opened_.clear();
    if (Follow(actWindowMove, MoveForm, dmMoves_))
        MoveForm->CopyMarkFonts(board_);
    if (Follow(actWindowTime, TimeForm))
        UpdateClocks();
    if (Follow(actWindowHashe, HasheForm))
        board_.FillAnalysisGrid(HasheForm->StringGrid);
    Follow(actWindowAccount, AccountForm);
    if (Follow(actWindowInfo, InfoForm))
        InfoForm->ShowHeader(header_);

    // A window that is given a place is to keep off the title bars of those opened after it at their stored places,
    // and they off its own. So is one that was moved into the frame, if it went onto one.
    for (const QPointer<TChildForm>& window : std::exchange(opened_, {})) {
        if (!window)
            continue;
        QWidget& frame = *window->Frame();
        const kit::TFramePlacement& placement = kit::TFramePlacement::Of(*window);
        if (placement.PlaceFound() || (placement.MovedIn() && CoversTitleBars(frame)))
            frame.move(FindPlace(frame, frame.size()));
    }
}

std::pair<QList<QRect>, QList<QRect>> TChildWindows::Others(const QWidget& frame) const {
    QList<QRect> below, above;
    bool isAbove = false;
    for (const QMdiSubWindow* other : area_.subWindowList(QMdiArea::StackingOrder)) {
        if (other == &frame)
            isAbove = true;
        else if (!other->isHidden())
            (isAbove && !frame.isHidden() ? above : below) << other->geometry();
    }
    return {below, above};
}

QPoint TChildWindows::FindPlace(const QWidget& frame, QSize size) const {
    const auto [below, above] = Others(frame);
    const QRect room = kit::RoomWithin(*area_.viewport());
    return FindFreePlace(size, room, board_.geometry(), LargestBoardRect(board_), below, above, TitleHeight(frame));
}

bool TChildWindows::CoversTitleBars(const QWidget& frame) const {
    const auto [below, above] = Others(frame);
    return TitleBarsCovered(frame.geometry(), below, above, TitleHeight(frame)) > 0;
}

// A placement in the settings file replaces the one that is found here.
// So does a place found here for a stored placement that was made for a larger screen and is out of reach now.
void TChildWindows::Open(TChildForm& window) {
    QWidget& frame = *window.Frame();
    frame.ensurePolished();
    const QSize room = kit::RoomWithin(*area_.viewport()).size();
    const QSize size = frame.sizeHint().expandedTo({FirstWidth, 0}).boundedTo(room).expandedTo(frame.minimumSizeHint());
    frame.setGeometry({FindPlace(frame, size), size});
    kit::TFramePlacement::Of(window).FindPlace = [this, &frame](QSize size) { return FindPlace(frame, size); };

    window.Storage->SetIniFileName(settingsFile_);
    window.show();
    opened_ << &window;
}

void TChildWindows::SetHeader(const TGameHeader& header) {
    header_ = header;
    if (InfoForm)
        InfoForm->ShowHeader(header_);
}

void TChildWindows::ShowDebutName(const QString& name) {
    if (MoveForm)
        MoveForm->ShowDebutName(name);
}

void TChildWindows::BoardTimer() {
    UpdateClocks();
    UpdateAnalysisGrid();
    UpdateStatistics();
}

void TChildWindows::UpdateClocks() {
    if (TimeForm)
        TimeForm->ShowTimes(board_.WhiteTime(), board_.BlackTime());
}

void TChildWindows::UpdateAnalysisGrid() {
    timerCount_ = qMin(timerCount_ + 1, TicksPerAnalysis);
    if (timerCount_ == TicksPerAnalysis && HasheForm) {
        board_.FillAnalysisGrid(HasheForm->StringGrid);
        timerCount_ = 0;
    }
}

void TChildWindows::UpdateStatistics() {
    if (!AccountForm)
        return;
    AccountForm->lbCount->setText(QString::number(board_.GetCount()));
    AccountForm->lbDepth->setNum(board_.GetDepth());
    ShowValue();
    AccountForm->lbMove->setText(board_.GetBestMoveText());
    AccountForm->lbDBCount->setNum(board_.GetDBCount());
}

// The value changes while the computer thinks and while its move is shown, long before the board changes again, and it
// is never to stand in the other side's colour.
void TChildWindows::ShowValue() {
    if (!AccountForm)
        return;
    const int value = board_.GetValue();
    AccountForm->lbValue->setNum(value);
    SetTextColor(*AccountForm->lbValue, value >= 0 ? clGreen : clBlue);
}
