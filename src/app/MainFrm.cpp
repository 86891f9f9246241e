#include "app/MainFrm.h"

#include <functional>
#include <iterator>
#include <utility>

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/HelpPage.h"
#include "app/MainMenus.h"
#include "app/MenuKeys.h"
#include "app/StoredProps.h"
#include "app/pvxVerInfo.h"
#include "platform/ui/Application.h"

TMainForm::TMainForm(const TProgramFolder& folder) : TForm(nullptr, fsMDIForm), Folder(folder) {
    setObjectName("MainForm");
    setWindowTitle(GetInternalName() + " v. " + GetVersionText());
    Application().SetTitle(windowTitle());
    Application().SetMainForm(this);
    QApplication::setWindowIcon(QIcon(":/icons/morvandel.svg"));
    TrayIcon.SetIcon(windowIcon());
    TrayIcon.SetHint(windowTitle());

    Board.setObjectName("Board");
    CreateLayout();
    SetDefaultLook(Board);
    ConnectActions();

    fsMain.setObjectName("fsMain");
    fsMain.SetIniFileName(Folder.SettingsFile());
    fsMain.SetStoredProps(MainFormStoredProps());

    MainLNG.setObjectName("MainLNG");
    MainLNG.SetLangFile("morvandel.lng");
    MainLNG.SetLangID(0);

    connect(this, &TForm::OnActivate, this, &TMainForm::FormActivate);
    connect(this, &TForm::OnCloseQuery, &Board, &TpvxBoard::StopGame);
    Loaded();
}

TMainForm::~TMainForm() {
    Destroying();
}

void TMainForm::CreateLayout() {
    Area.setBackground(clMedGray.ToQColor());
    // The menus keep the desktop's font.
    const QFont font = TFont("MS Sans Serif", -11).ToQFont();
    Area.setFont(font);
    // A frame made smaller than the windows in it lets them be scrolled into sight. The board is not one of them: it
    // stays where it stands, and so does its stored place.
    Area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QScrollBar* bar : {Area.horizontalScrollBar(), Area.verticalScrollBar()}) {
        // The board is the receiver, so that nothing moves it while it is destroyed.
        connect(bar, &QScrollBar::valueChanged, &Board, [this, bar, last = bar->value()](int value) mutable {
            const int step = value - std::exchange(last, value);
            Board.move(Board.pos() + (bar->orientation() == Qt::Horizontal ? QPoint(step, 0) : QPoint(0, step)));
        });
    }
    StatusBar.setFont(font);
    for (const TAction* action : Actions.All())
        StatusBar.MakeRoomFor(TStatusPanel::Hint, action->statusTip());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    QMenuBar* menu = CreateMainMenu(Actions);
    new TMenuKeys(*menu, Board);
    layout->setMenuBar(menu);
    layout->addWidget(CreateToolBar(Actions));
    layout->addWidget(&Area, 1);
    layout->addWidget(&StatusBar);
    resize(599, 419);

    // The board's place counts from below the menu bar, as the client area of a window does, and so from the top of
    // the tool bar.
    ensurePolished();
    layout->activate();
    const int frame = Area.frameWidth();
    Board.SetParentOrigin(Area.pos() - QPoint(0, layout->menuBar()->height()) + QPoint(frame, frame));
}

void TMainForm::ConnectActions() {
    const std::pair<TActionId, std::function<void()>> handlers[] = {
        {actExit, [this] { Close(); }},
        {actMovePrev, [this] { actMovePrevExecute(); }},
        {actMoveNext, [this] { Board.MoveNext(); }},
        {actMoveRepeat, [this] { Board.MoveRepeat(); }},
        {actBoardStartBoard, [this] { Board.StartBoard(); }},
        {actBoardEmptyBoard, [this] { Board.EmptyBoard(); }},
        {actSettingThink, [this] { Board.MoveNow(); }},
        {actSettingCommon, [this] { SettingForm.Execute(Board, Windows.MoveForm); }},
        {actTimeSet, [this] { actTimeSetExecute(); }},
        {actHelpHelp, [this] { actHelpHelpExecute(); }},
        {actHelpAbout, [this] { AboutForm.ShowModal(); }},
    };
    for (const auto& [action, handler] : handlers)
        Actions[action].OnExecute = handler;
}

bool TMainForm::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip)
        return TForm::event(event);
    StatusBar.SetText(TStatusPanel::Hint, static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void TMainForm::FormActivate() {
    if (std::exchange(firstActivate_, false))
        RunStartUpStep(0);
}

// The storage has restored the check marks. Between the steps the window is painted and answers the user.
void TMainForm::RunStartUpStep(std::size_t index) {
    const struct {
        int asterisks;
        std::function<void()> run;
    } steps[] = {
        {1,
         [this] {
             Settings.ApplyBoardView();
             KeepBoardInReach(Board, screen()->availableVirtualSize());
         }},
        {2, [this] { Settings.ApplyHashSize(); }},
        {4, [this] { Settings.ApplyUseDB(); }},
        {5, [this] { Settings.ApplyTimeOnMove(); }},
        {7, [this] { Windows.ShowChildWindows(); }},
        {8, [this] { Settings.ApplyGameMode(); }},
        {10,
         [this] {
             UpdateDBActions();
             ReportDatabaseFailure();
         }},
        {0, [this] { emit OnReady(); }},
    };
    // Asked for first, so that a step that fails does not cost the others.
    if (index + 1 < std::size(steps))
        QTimer::singleShot(0, this, GuardedSlot([this, index] { RunStartUpStep(index + 1); }));
    StatusBar.SetText(TStatusPanel::Hint, QString(steps[index].asterisks, '*'));
    steps[index].run();
}

void TMainForm::UpdateDBActions() {
    const bool databaseOpen = dmBoard && dmBoard->DatabaseOpen;
    Actions.SetEnabled(
        {actSettingDB, actGameSaveDebut, actGameSaveParty, actDBSearchPosition, actDBGameList, actDBEdit},
        databaseOpen);
    // It is enabled once the journal holds a book move, which the computer may already have played.
    Actions[actDBChangeScore].setEnabled(databaseOpen && Actions[actDBChangeScore].isEnabled());
}

void TMainForm::ReportDatabaseFailure() const {
    if (dmBoard && !dmBoard->DatabaseOpen) {
        Application().MessageBox(QString("Не удалось открыть базу данных %1. Программа работает без нее.")
                                     .arg(QDir::toNativeSeparators(dmBoard->UnopenedFile)),
                                 QMessageBox::Warning);
    }
}

void TMainForm::actMovePrevExecute() {
    Board.MovePrev();
    BookPlay.AfterMovePrev();
}

void TMainForm::actTimeSetExecute() {
    if (SetTimeForm.ShowModal() == mrOk)
        Board.SetTimeOnMove(SetTimeForm.TimeOnMove());
}

void TMainForm::actHelpHelpExecute() const {
    if (QFile::exists(Folder.HelpPage()))
        ShowHelpPage(Folder.HelpPage());
}
