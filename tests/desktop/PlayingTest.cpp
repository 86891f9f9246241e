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

TEST_F(Playing, TheMenusAreReachedFromTheKeyboard) {
    program.Start();
    // Goes `right` menus on from the first, and chooses the command `down` lines below the first one.
    const auto choose = [&](const QString& opener, int right, int down) {
        program.AwaitMainWindow();
        desktop.Keys({opener});
        TWindow menu = program.AwaitPopup({program.MainWindow()});
        while (right-- > 0) {
            desktop.Keys({"Right"});
            menu = program.AwaitPopup({program.MainWindow(), menu});
        }
        while (down-- > 0)
            desktop.Keys({"Down"});
        desktop.Keys({"Return"});
    };
    program.Play("a3-b4");
    program.AwaitSquares("3{8}(0333|3033|3303|3330)(3000|0300|0030|0003)100001{11}");
    choose("F10", 0, 0);  // Игра, Новая
    program.AwaitSquares(InitialSquares);
    choose("F10", 3, 0);  // Доска, Повернуть
    program.AwaitSquares("1{12}0{8}3{12}");

    choose("alt", 7, 1);  // Справка, О программе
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
    desktop.Keys({"Return"});
    program.AwaitMainWindow();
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
