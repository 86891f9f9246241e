#include <gtest/gtest.h>

#include <QFile>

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
