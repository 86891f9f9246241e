#include <functional>

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "desktop/Program.h"
#include "platform/core/IniFile.h"

namespace {

class Playing : public testing::Test {
protected:
    QString Setting(const QString& section, const QString& key) const {
        return TIniFile(program.File("morvandel.ini")).ReadString(section, key, {});
    }

    void Minimise() {
        desktop.SendToWindow("windowminimize", program.MainWindow());
        WaitUntil("the board is out of sight", [&] { return program.Board().SquareSize() == 0; });
    }

    // Where the menu bar shows a title lit, on the screen; empty while none is.
    QRect LitTitle() const {
        const QRect bar = program.MainWindow().Rect.adjusted(0, 3, 0, 0);
        const QImage screen = desktop.Screen().copy(bar.left(), bar.top(), bar.width(), 12);
        QRect lit;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (const QColor pixel = screen.pixelColor(x, y); pixel.blue() - pixel.red() > 80)
                    lit |= QRect(x, y, 1, 1);
            }
        }
        return lit;
    }

    TDesktop desktop;
    TProgram program{desktop};
};

TEST_F(Playing, AMoveGetsAReplyAndBothAreTakenBack) {
    for (const char* name : {"Help/morvandel.htm", "move.wav", "capture.wav"})
        EXPECT_TRUE(QFile::exists(program.File(name))) << name;
    program.Start();
    program.AwaitSquares(InitialSquares);

    program.Play("a3-b4");
    // Black has one man on the fifth rank and three left on the sixth.
    program.AwaitSquares("3{8}(0333|3033|3303|3330)(3000|0300|0030|0003)100001{11}");
    desktop.Keys({"Delete", "Delete"});
    program.AwaitSquares(InitialSquares);
    EXPECT_EQ(program.Exit(), 0);
}

TEST_F(Playing, AltAndF10LightTheMenuBarAndRunNothing) {
    program.Start();
    program.Play("a3-b4");
    const QString played = program.AwaitSquares("3{8}(0333|3033|3303|3330)(3000|0300|0030|0003)100001{11}");
    const auto awaitLit = [&](const QString& what, const std::function<bool(QRect)>& lit) {
        WaitUntil(what, [&] { return lit(LitTitle()); });
    };
    const auto awaitUnlit = [&] { awaitLit("the menu bar is left", [](QRect lit) { return lit.isEmpty(); }); };
    const auto awaitFirst = [&] {
        QRect first;
        awaitLit("\"Игра\" is lit", [&](QRect lit) { return !(first = lit).isEmpty() && lit.left() < 10; });
        EXPECT_EQ(program.VisibleWindows().size(), 1);
        return first;
    };
    const auto awaitClosed = [&] {
        WaitUntil("the menu closes", [&] { return program.VisibleWindows().size() == 1; });
    };

    // Enter opens the lit menu and runs none of its commands; Escape closes it, and Escape again leaves the bar.
    desktop.Keys({"alt"});
    const QRect first = awaitFirst();
    desktop.Keys({"Return"});
    program.AwaitPopup({program.MainWindow()});
    desktop.Keys({"Escape"});
    awaitClosed();
    awaitFirst();
    desktop.Keys({"Escape"});
    awaitUnlit();
    program.AwaitSquares(played);

    // Right and Left go along the bar, and Down opens the lit menu.
    desktop.Keys({"F10"});
    awaitFirst();
    desktop.Keys({"Right"});
    awaitLit("\"Ход\" is lit", [&](QRect lit) { return lit.left() > first.right(); });
    desktop.Keys({"Left"});
    awaitFirst();
    desktop.Keys({"Down"});
    program.AwaitPopup({program.MainWindow()});
    desktop.Keys({"Escape", "Escape"});
    awaitClosed();
    awaitUnlit();

    // Alt again, F10 again and a click leave the bar.
    for (const QString& key : {"alt", "F10"}) {
        desktop.Keys({key});
        awaitFirst();
        desktop.Keys({key});
        awaitUnlit();
    }
    const QPoint background = program.MainWindow().Rect.bottomRight() - QPoint(60, 60);
    desktop.Keys({"alt"});
    awaitFirst();
    desktop.Click(background);
    awaitUnlit();

    // An Alt that comes with another key, with a click or with the window manager's own keys lights nothing, and the
    // board still takes its keys. The window manager takes Alt with a click and Alt+Tab for itself.
    // The bar leads to every command: "Справка", "О программе".
    desktop.Keys({"alt"});
    awaitFirst();
    desktop.Keys({"Right", "Right", "Right", "Right", "Right", "Right", "Right", "Down", "Down", "Return"});
    const TWindow about = program.AwaitDialog("О программе");
    // The title stands above the texts beside the picture, in bold grey letters of 19 pixels with a white shadow.
    const QImage dialog = desktop.Screen().copy(about.Rect);
    const QRect top(dialog.width() / 3, 0, 2 * dialog.width() / 3, dialog.height() / 3);
    QRect grey;
    for (int y = top.top(); y <= top.bottom(); ++y) {
        for (int x = top.left(); x <= top.right(); ++x) {
            if (dialog.pixelColor(x, y) == QColor(128, 128, 128))
                grey |= QRect(x, y, 1, 1);
        }
    }
    int white = 0;
    for (int y = grey.top() - 1; y <= grey.bottom(); ++y) {
        for (int x = grey.left() - 1; x <= grey.right(); ++x)
            white += dialog.pixelColor(x, y) == Qt::white;
    }
    EXPECT_TRUE(grey.height() >= 11 && grey.height() <= 19 && grey.width() >= 80)
        << grey.width() << 'x' << grey.height();
    EXPECT_GT(white, 0);
    // Centred: as much room on either side within the texts' column, whose widest line is the last.
    EXPECT_NEAR(grey.center().x(), top.center().x(), top.width() / 4);
    desktop.Keys({"alt+F4"});
    program.AwaitMainWindow();
    desktop.Keys({"alt+shift", "alt+Tab"});
    desktop.ClickWith("alt", background);
    program.AwaitMainWindow();
    desktop.Keys({"Delete", "Delete"});
    program.AwaitSquares(InitialSquares);
    EXPECT_TRUE(LitTitle().isEmpty());
    EXPECT_EQ(program.VisibleWindows().size(), 1);
    desktop.Keys({"Insert", "Insert"});
    program.AwaitSquares(played);
    EXPECT_EQ(program.Exit(), 0);
}

TEST_F(Playing, ClosingDoesNotWaitForTheEngine) {
    // Without the book. The search would outlast the patience of the test many times over.
    QFile::remove(program.File("morvandel.mdb"));
    program.Start();
    program.Choose(actTimeSet);
    program.AwaitDialog("Установка времени");
    desktop.Type("60000");
    desktop.Keys({"Return"});
    program.AwaitMainWindow();

    program.Play("c3-d4");
    program.AwaitThinking();
    EXPECT_EQ(program.Exit(), 0);
    EXPECT_EQ(Setting("TMainForm", "Board_TimeOnMove"), "2000");
}

TEST_F(Playing, SettingsComeBackAtTheNextStartAlsoAfterInstallingAgain) {
    program.Start();
    for (const TActionId action : {actBoardBig, actBoardInvert, actWindowMove, actMoveHumanHuman})
        program.Choose(action);
    const QString turned = program.AwaitSquares("1{12}0{8}3{12}");
    ASSERT_EQ(program.Exit(), 0);
    const QString placement = Setting("TMoveForm", "NormPos");
    EXPECT_NE(placement, "");

    program.Install();
    program.Start();
    program.AwaitSquares(turned);
    EXPECT_EQ(program.Board().SquareSize(), 50);
    // Two people play: on the turned board these two are c3-d4 and f6-g5.
    program.Play("f6-e5");
    program.Play("c3-b4");
    program.AwaitSquares("1{10}0100103000303{10}");
    ASSERT_EQ(program.Exit(), 0);
    EXPECT_EQ(Setting("TMainForm", "actWindowMove_Checked"), "True");
    EXPECT_EQ(Setting("TMoveForm", "NormPos"), placement);
}

TEST_F(Playing, MinimisesIntoTheNotificationAreaAndComesBackAsItWas) {
    desktop.StartNotificationArea();
    program.Start();
    const QRect before = program.MainWindow().Rect;
    Minimise();
    WaitUntil("the window leaves the task bar", [&] { return !desktop.IsListed(program.MainWindow()); });

    // The area takes its time to put the icon in place.
    WaitUntil("a double click on the icon brings the window back", [&] {
        const QList<TWindow> windows = program.VisibleWindows();
        if (windows.size() == 1 && windows.first().Id != program.MainWindow().Id)
            desktop.DoubleClick(windows.first().Rect.center());
        return desktop.IsListed(program.MainWindow());
    });
    program.AwaitSquares(InitialSquares);
    WaitUntil("only the window is left, as large as it was", [&] {
        const QList<TWindow> windows = program.VisibleWindows();
        return windows.size() == 1 && windows.first().Rect == before;
    });
    EXPECT_EQ(program.Exit(), 0);
}

TEST_F(Playing, WithoutANotificationAreaTheMinimisedWindowStaysInReach) {
    program.Start();
    Minimise();
    EXPECT_TRUE(desktop.IsListed(program.MainWindow()));
    desktop.SendToWindow("windowactivate", program.MainWindow());
    program.AwaitSquares(InitialSquares);
    EXPECT_EQ(program.Exit(), 0);
}

}  // namespace
