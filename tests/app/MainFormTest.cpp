#include <tuple>

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app/MainFormFixture.h"
#include "app/StoredProps.h"
#include "app/pvxVerInfo.h"
#include "platform/core/Files.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PublishedProp.h"
#include "support/MessageBoxes.h"
#include "support/User.h"

namespace {

using testing::ElementsAre;

using MainForm = TMainFormFixture;

constexpr TActionId WindowActions[] = {actWindowMove, actWindowTime, actWindowHashe, actWindowAccount, actWindowInfo};

TEST(Version, ShortTextJoinsTheFirstAndTheFourthNumber) {
    for (const auto& [version, text] : {std::pair("1.0.1.30", "1.30"), {"1.2", "12"}, {"7", "7"}, {"", ""}})
        EXPECT_EQ(GetVersionText(version), text);
    EXPECT_EQ(GetInternalName(), "Morvandel");
    EXPECT_EQ(GetFileVersion().count('.'), 3);
    EXPECT_EQ(QueryVersionValue("Comments"), "");
}

TEST_F(MainForm, FirstStartIsReadyToPlayWhiteWithoutADatabase) {
    Start();
    EXPECT_EQ(form->windowTitle(), "Morvandel v. " + GetVersionText());
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(form->Board.TimeOnMove(), 1);
    EXPECT_EQ(form->Board.HashSize(), 0);
    EXPECT_EQ(form->Board.ImageList()->objectName(), "imlSmall3D");
    EXPECT_EQ(form->Board.GameMode(), TGameMode::HumanWhite);
    // The board draws its labels in its font, on its colour.
    const QFont labels = form->Board.Font()->ToQFont();
    EXPECT_EQ(std::tuple(labels.family(), labels.pixelSize(), labels.bold()),
              std::tuple("Bookman Old Style", 11, true));
    EXPECT_EQ(form->Board.Font()->Color().ToQColor(), QColor(0xFF, 0xC1, 0x84));
    EXPECT_EQ(form->Board.Color().ToQColor(), QColor(0x80, 0x40, 0x00));
    EXPECT_TRUE(form->Settings.UseDB());
    EXPECT_EQ(form->StatusBar.Text(TStatusPanel::Hint), "");

    QStringList disabled;
    for (const TAction* action : form->Actions.All()) {
        if (!action->isEnabled())
            disabled << action->objectName();
        const bool offered = !action->associatedObjects().isEmpty();
        EXPECT_EQ(offered, action != &form->Actions[actGameSaveParty]) << action->objectName().toStdString();
    }
    EXPECT_THAT(disabled,
                ElementsAre("actGameSaveDebut", "actGameSaveParty", "actBoardStartBoard", "actBoardEmptyBoard",
                            "actMoveWhiteMove", "actMoveBlackMove", "actSettingDB", "actSettingThink",
                            "actDBChangeScore", "actDBGameList", "actDBSearchPosition", "actDBEdit"));
}

TEST_F(MainForm, HintsReachTheStatusBarAndKeysWorkFromTheMovesWindow) {
    Start();
    user::Open(*form);
    user::Move(*form->findChild<QToolBar*>()->widgetForAction(&form->Actions[actMovePrev]));
    EXPECT_EQ(form->StatusBar.Text(TStatusPanel::Hint), "Взять ход назад");

    user::Key(Qt::Key_F5);
    Play("c3-d4 f6-e5");
    Execute({actWindowMove});
    form->Windows.MoveForm->dbgMoves->setFocus();
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Insert})
        user::Key(key);
    EXPECT_THAT(Journal(), ElementsAre("1. c3-d4 (f6-e5)"));
}

// What a settings or language file does to an action's hint when it holds the hint that the action has.
TEST_F(MainForm, AnActionsHintIsItsOwnAndWritingItBackChangesNothingShown) {
    Start();
    for (TAction* action : form->Actions.All()) {
        const std::pair tips(action->toolTip(), action->statusTip());
        const TPublishedProp hint = FindPublishedProp(*action, "Hint");
        const QString text = hint.Read(*action).toString();
        EXPECT_EQ(text.isEmpty(), tips.second.isEmpty()) << action->objectName().toStdString();
        EXPECT_TRUE(hint.Write(*action, text));
        EXPECT_EQ(std::pair(action->toolTip(), action->statusTip()), tips) << action->objectName().toStdString();
    }
    EXPECT_EQ(FindPublishedProp(form->Actions[actExit], "Hint").Read(form->Actions[actExit]),
              "Выход|Выход из программы");
}

TEST_F(MainForm, AHelpPageThatTheDesktopCannotShowIsReported) {
    QTemporaryDir programs;
    const QString opened = programs.filePath("opened");
    const auto withOpener = [&](int exitCode) {
        QFile script(programs.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\necho \"$1\" >>'%1'\nexit %2\n").arg(opened).arg(exitCode).toUtf8());
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    };
    const QString page = directory.filePath("Help/morvandel.htm");
    const QByteArray path = qgetenv("PATH");
    const auto back = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", programs.path().toLocal8Bit());
    Start();
    TMessageBoxes boxes;
    const auto help = [&] {
        Execute({actHelpHelp});
        QStringList shown;
        // A refusal comes when the opener has ended, and so in good time.
        static_cast<void>(QTest::qWaitFor([&] { return !(shown += boxes.Take()).isEmpty(); }, 1000));
        return shown;
    };

    // Without the page nothing is said, and nothing is started.
    withOpener(0);
    EXPECT_THAT(help(), testing::IsEmpty());
    EXPECT_FALSE(QFile::exists(opened));

    ASSERT_TRUE(QDir(directory.path()).mkdir("Help"));
    QFile(page).open(QIODevice::WriteOnly);
    EXPECT_THAT(help(), testing::IsEmpty());
    EXPECT_EQ(ReadFile(opened), page.toLocal8Bit() + '\n');

    const QString report = "Не удалось показать справку " + QDir::toNativeSeparators(page) + ".";
    withOpener(3);
    EXPECT_THAT(help(), ElementsAre(report));
    QFile::remove(programs.filePath("xdg-open"));
    EXPECT_THAT(help(), ElementsAre(report));
}

TEST_F(MainForm, EveryStoredPropertyIsWrittenAndTheChoicesComeBack) {
    Start();
    Execute({actTime015, actHasheBig, actBoardMedium, actCheckersClassic, actBoardInvert, actBoardNotation,
             actSettingSound, actMoveHumanHuman, actWindowMove, actWindowInfo});
    form->Board.move(21, 34);
    form->Board.DBWinFont()->SetColor(clGreen);
    const QRect placement(330, 20, 210, 250);
    form->Windows.MoveForm->Frame()->setGeometry(placement);
    form->Windows.MoveForm->dbgMoves->SetColor(clSilver);
    Start();

    for (QString key : MainFormStoredProps()) {
        key.replace('.', '_');
        EXPECT_NE(Setting("TMainForm", key.endsWith("Font") ? key + "Name" : key), "") << key.toStdString();
    }
    TpvxBoard& board = form->Board;
    EXPECT_EQ(board.TimeOnMove(), 15);
    EXPECT_EQ(board.HashSize(), 0x80000);
    EXPECT_EQ(board.ImageList()->objectName(), "imlClassicMed");
    EXPECT_TRUE(board.Invert() && board.ShowNotation());
    EXPECT_EQ(board.GameMode(), TGameMode::HumanHuman);
    EXPECT_EQ(board.pos(), QPoint(21, 34));
    EXPECT_EQ(board.DBWinFont()->Color(), clGreen);
    EXPECT_FALSE(Checked(actSettingSound) || Checked(actChecker3D) || form->Windows.TimeForm);
    ASSERT_TRUE(form->Windows.MoveForm && form->Windows.InfoForm);
    EXPECT_EQ(form->Windows.MoveForm->Frame()->geometry(), placement);
    EXPECT_EQ(form->Windows.MoveForm->dbgMoves->Color(), clSilver);
}

TEST_F(MainForm, CopesWithASettingsFileThatWasEditedByHand) {
    WriteSettings(
        "[TMainForm]\r\nBoard_Left=30000\r\nBoard_Top=-900\r\nactBoardSmall_Checked=False\r\n"
        "Board_ImageList=imlBig2D\r\nactSettingSound_AutoCheck=False\r\n");
    Start();
    EXPECT_EQ(QRect(form->Board.Left(), form->Board.Top(), form->Board.width(), form->Board.height()),
              QRect(8, 40, 441, 441));
    Execute({actSettingSound});
    EXPECT_TRUE(Checked(actSettingSound));
}

// As in any window's client area, the board's place counts from below the menu bar, where the tool bar begins. A place
// that would put the board under the tool bar brings it down to just below it.
TEST_F(MainForm, TheBoardsPlaceCountsFromTheTopOfTheToolBar) {
    constexpr int BelowToolBar = -1;
    const struct {
        QByteArray settings;
        QPoint place;
    } cases[] = {
        {"", {8, 40}},
        {"Board_Left=100\r\nBoard_Top=120\r\n", {100, 120}},
        {"Board_Left=30\r\nBoard_Top=5\r\n", {30, BelowToolBar}},
    };
    for (auto [settings, place] : cases) {
        SCOPED_TRACE(settings.toStdString());
        WriteSettings("[TMainForm]\r\n" + settings);
        Start();
        if (place.y() == BelowToolBar)
            place.setY(form->findChild<QToolBar*>()->height());
        const int menuBar = form->layout()->menuBar()->height();
        EXPECT_EQ(form->Board.mapTo(&*form, QPoint()), place + QPoint(0, menuBar));
        EXPECT_EQ(QPoint(form->Board.Left(), form->Board.Top()), place);
        form.reset();
        EXPECT_EQ(QPoint(Setting("TMainForm", "Board_Left").toInt(), Setting("TMainForm", "Board_Top").toInt()), place);
    }
}

TEST_F(MainForm, SetUpEndsWithTheSideAndThePlayersThatWereChosenDuringIt) {
    using enum TGameMode;
    const struct {
        TActionId players, turn, side;
        TGameMode mode;
        bool computerMoves;
    } cases[] = {
        {actMoveHumanHuman, actMoveHumanMove, actMoveBlackMove, HumanHuman, false},
        {actMoveComputerComputer, actMoveComputerMove, actMoveWhiteMove, ComputerComputer, true},
        {actMoveHumanComputer, actMoveHumanMove, actMoveBlackMove, HumanBlack, false},
        {actMoveHumanComputer, actMoveComputerMove, actMoveWhiteMove, HumanBlack, true},
        {actMoveHumanComputer, actMoveComputerMove, actMoveBlackMove, HumanWhite, true},
        {actMoveHumanComputer, actMoveHumanMove, actMoveWhiteMove, HumanWhite, false},
        {actMoveComputerComputer, actMoveComputerMove, actMoveBlackMove, ComputerComputer, true},
        {actMoveHumanHuman, actMoveHumanMove, actMoveWhiteMove, HumanHuman, false},
    };
    Start();
    for (const auto& [players, turn, side, mode, computerMoves] : cases) {
        SCOPED_TRACE(testing::Message() << players << ' ' << turn << ' ' << side);
        Execute({actBoardSetBoard, actBoardEmptyBoard, actBoardStartBoard, side, players, turn});
        EXPECT_EQ(form->Board.BoardMode(), TBoardMode::Setup);
        Execute({actBoardSetBoard});
        EXPECT_EQ(form->Board.GameMode(), mode);
        EXPECT_EQ(form->Board.BoardMode(), computerMoves ? TBoardMode::ComputerToMove : TBoardMode::HumanToMove);
        EXPECT_EQ(form->Board.SideToMove(), side == actMoveWhiteMove ? TSide::White : TSide::Black);
        EXPECT_EQ(Journal(), side == actMoveWhiteMove ? QStringList() : QStringList("1. ..."));
    }

    Execute({actBoardSetBoard, actBoardEmptyBoard});
    Click("d4", 2);
    EXPECT_EQ(form->StatusBar.Text(TStatusPanel::Pieces), "0+1 : 0+0");
    Execute({actGameNew});
    EXPECT_EQ(form->Board.Cells(), GetInitialBoard());
    EXPECT_FALSE(Checked(actBoardSetBoard) || Enabled(actBoardEmptyBoard));
}

TEST_F(MainForm, NewChildWindowsCoverNothingAndHoldTheirContents) {
    Start();
    form->showNormal();
    form->resize(1024, 768);
    for (const TActionId action : WindowActions)
        Execute({action});
    Execute({actBoardBig});
    QCoreApplication::processEvents();

    QRegion taken = form->Board.geometry();
    ASSERT_EQ(form->Area.subWindowList().size(), 5);
    for (const QMdiSubWindow* frame : form->Area.subWindowList()) {
        SCOPED_TRACE(frame->windowTitle().toStdString());
        EXPECT_TRUE(form->Area.viewport()->rect().contains(frame->geometry()));
        EXPECT_FALSE(taken.intersects(frame->geometry()));
        taken += frame->geometry();
        if (const auto* grid = frame->findChild<TCustomGrid*>()) {
            EXPECT_EQ(grid->VisibleColCount(), grid->ColCount() - grid->FixedCols());
            EXPECT_GE(grid->VisibleRowCount(), grid->RowCount() - grid->FixedRows());
        }
    }
}

TEST_F(MainForm, InACrampedFrameNewChildWindowsLeaveTheBoardFreeAndEachOtherInSight) {
    Start();
    form->showNormal();
    form->resize(640, 480);
    for (const TActionId action : WindowActions)
        Execute({action});
    QCoreApplication::processEvents();

    const QList<QMdiSubWindow*> frames = form->Area.subWindowList();
    ASSERT_EQ(frames.size(), 5);
    for (const QMdiSubWindow* frame : frames) {
        SCOPED_TRACE(frame->windowTitle().toStdString());
        EXPECT_FALSE(frame->geometry().intersects(form->Board.geometry()));
        // Each window opened later lies above it; none of them may hide most of it, nor the bar by which it is moved
        // and closed.
        const QList<QMdiSubWindow*> above = frames.sliced(frames.indexOf(frame) + 1);
        QRegion seen = frame->geometry();
        for (const QMdiSubWindow* later : above)
            seen -= later->geometry();
        EXPECT_GE(seen.boundingRect().height(), frame->height() / 4);
        const int titleHeight = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
        const QRect titleBar(frame->geometry().topLeft(), QSize(frame->width(), titleHeight));
        for (const QMdiSubWindow* later : above)
            EXPECT_FALSE(later->geometry().intersects(titleBar)) << later->windowTitle().toStdString();
    }
}

// Made smaller than the windows in it, the frame lets each of them be scrolled into sight; the board stays. However far
// the frame is scrolled, a window is saved at its place in the frame, whether it is closed or the program ends.
TEST_F(MainForm, AFrameSmallerThanItsWindowsScrollsThemIntoSightAndKeepsTheBoardInPlace) {
    Start();
    form->showNormal();
    form->resize(900, 600);
    Execute({actWindowTime, actWindowInfo});
    QWidget& frame = *form->Windows.TimeForm->Frame();
    const QRect time({650, 380}, frame.size());
    frame.move(time.topLeft());
    const QRect information({600, 20}, form->Windows.InfoForm->Frame()->size());
    form->Windows.InfoForm->Frame()->move(information.topLeft());
    const QPoint board = form->Board.pos();
    form->resize(500, 300);
    QCoreApplication::processEvents();

    for (QScrollBar* bar : {form->Area.horizontalScrollBar(), form->Area.verticalScrollBar()}) {
        EXPECT_TRUE(bar->isVisible());
        bar->setValue(bar->maximum());
    }
    EXPECT_TRUE(form->Area.viewport()->rect().contains(frame.geometry())) << testing::PrintToString(frame.geometry());
    EXPECT_EQ(form->Board.pos(), board);

    const auto stored = [](const QRect& rect) {
        return QString("%1,%2,%3,%4").arg(rect.left()).arg(rect.top()).arg(rect.right() + 1).arg(rect.bottom() + 1);
    };
    frame.close();
    EXPECT_EQ(Setting("TTimeForm", "NormPos"), stored(time));
    ASSERT_GT(form->Area.horizontalScrollBar()->value(), 0);
    form.reset();
    EXPECT_EQ(Setting("TInfoForm", "NormPos"), stored(information));
}

// A main window made small for a while leaves the windows beyond its right and bottom edges where the player put them,
// at their sizes, for its scroll bars to reach. One that hung past its left edge moves in, but not onto a title bar.
TEST_F(MainForm, AStartInASmallFrameLeavesTheWindowsBeyondItsEdgesAndMovesNoneOntoATitleBar) {
    const struct {
        const char* section;
        QRect stored;
    } windows[] = {
        {"TMoveForm", {620, 1, 192, 428}},
        {"TTimeForm", {100, 150, 192, 61}},
        // Enough of its title bar is in sight to grab it by; moved in, it would cover the clocks' title bar.
        {"THasheForm", {-150, 140, 192, 222}},
        {"TInfoForm", {700, 100, 293, 163}},
    };
    QString text = "[TMainForm]\nShowCmd=1\nNormPos=0,0,600,420\n";
    for (const char* action : {"Move", "Time", "Hashe", "Info"})
        text += QString("actWindow%1_Checked=True\n").arg(action);
    for (const auto& [section, rect] : windows) {
        text += QString("[%1]\nNormPos=%2,%3,%4,%5\n")
                    .arg(section)
                    .arg(rect.left())
                    .arg(rect.top())
                    .arg(rect.right() + 1)
                    .arg(rect.bottom() + 1);
    }
    WriteSettings(text.toUtf8());
    Start();
    QCoreApplication::processEvents();
    ASSERT_FALSE(form->isMaximized());
    ASSERT_LT(form->Area.viewport()->width(), 600);

    const QWidget* const frames[] = {form->Windows.MoveForm->Frame(), form->Windows.TimeForm->Frame(),
                                     form->Windows.HasheForm->Frame(), form->Windows.InfoForm->Frame()};
    for (const std::size_t index : {0, 1, 3})
        EXPECT_EQ(frames[index]->geometry(), windows[index].stored) << windows[index].section;
    const QRect hashe = frames[2]->geometry();
    const int titleHeight = frames[2]->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frames[2]);
    const auto titleBar = [&](const QRect& rect) { return QRect(rect.topLeft(), QSize(rect.width(), titleHeight)); };
    EXPECT_GE(hashe.left(), 0);
    for (const QWidget* below : {frames[0], frames[1]})
        EXPECT_FALSE(hashe.intersects(titleBar(below->geometry()))) << testing::PrintToString(hashe);
    EXPECT_FALSE(frames[3]->geometry().intersects(titleBar(hashe))) << testing::PrintToString(hashe);

    form.reset();
    EXPECT_EQ(Setting("TInfoForm", "NormPos"), "700,100,993,263");
    EXPECT_EQ(Setting("TMoveForm", "NormPos"), "620,1,812,429");
}

TEST_F(MainForm, ClosingAChildWindowUnchecksItsActionAndKeepsItsPlacement) {
    Start();
    Execute({actWindowTime});
    const QRect placement(100, 120, 260, 90);
    form->Windows.TimeForm->Frame()->setGeometry(placement);
    form->Windows.TimeForm->Frame()->close();
    EXPECT_FALSE(Checked(actWindowTime) || form->Windows.TimeForm);

    // The closed window is deleted later, and must not take its successor with it.
    Execute({actWindowTime});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form->Windows.TimeForm);
    EXPECT_EQ(form->Windows.TimeForm->Frame()->geometry(), placement);
    EXPECT_EQ(form->Area.subWindowList().size(), 1);
}

TEST_F(MainForm, TimerRefreshesTheChildWindows) {
    Start();
    Execute({actTime120, actHasheSmall, actWindowTime, actWindowHashe, actWindowAccount});
    const TChildWindows& windows = form->Windows;
    EXPECT_EQ(windows.AccountForm->lbCount->text(), "");
    Play("c3-d4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.TimeForm->lbBlackTime->text() != "00:00:00"; }, 60'000));
    EXPECT_EQ(windows.TimeForm->lbWhiteTime->text(), "00:00:00");
    EXPECT_GT(windows.AccountForm->lbCount->text().toLongLong(), 0);
    EXPECT_TRUE(Enabled(actSettingThink));

    AwaitHalfMoves(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.HasheForm->StringGrid->RowCount() > 1; }, 60'000));
    EXPECT_FALSE(Enabled(actSettingThink));
}

TEST_F(MainForm, TheValueIsAlwaysShownInTheColourOfItsSign) {
    Start();
    Execute({actWindowAccount});
    form->Board.SetDrawDelay(100);
    const QLabel& value = *form->Windows.AccountForm->lbValue;
    int checked = 0;
    const auto check = [&] {
        if (value.text().isEmpty())
            return;
        const bool black = value.text().toInt() < 0;
        EXPECT_EQ(value.palette().color(QPalette::WindowText), (black ? clBlue : clGreen).ToQColor())
            << value.text().toStdString() << " after " << form->Board.MadeCount() << " half-moves";
        ++checked;
    };
    QObject::connect(&form->Board, &TpvxBoard::OnBoardChange, &value, check);
    QObject::connect(&form->Board, &TpvxBoard::OnTimer, &value, check);

    // White's king takes one man and leaves black the better game, which black keeps through its reply b4-a3.
    form->Board.LoadGame("", "000000003000002033000003000000001");
    Execute({actMoveHumanComputer});
    QTimer::singleShot(0, [] {
        QApplication::processEvents();
        auto* dialog = qobject_cast<TForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<QListWidget*>()->setCurrentRow(1);
        dialog->SetModalResult(mrOk);
    });
    Play("e5-h2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Board.MadeCount() == 2 && !form->Board.Animating(); }, 60'000));
    EXPECT_EQ(form->Board.History()[1].Text, "b4-a3");
    EXPECT_LT(value.text().toInt(), 0);
    EXPECT_GT(checked, 10);
}

}  // namespace
