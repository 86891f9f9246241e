#include <gtest/gtest.h>

#include <QFile>

#include "desktop/Program.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"

namespace {

// A window manager puts its frame around a window and may move it to make room. Whatever it does, a window that is
// closed and opened again comes back to the very place where it was, and not a few pixels further each time.
class Placement : public testing::Test {
protected:
    static constexpr int Reopenings = 10;

    QString Setting(const QString& section, const QString& key) const {
        return TIniFile(program.File("morvandel.ini")).ReadString(section, key, {});
    }

    TWindow OpenTimeDialog() {
        program.Choose(actTimeSet);
        return program.AwaitDialog("Установка времени");
    }

    void CloseDialog() {
        desktop.Keys({"Escape"});
        program.AwaitMainWindow();
    }

    TDesktop desktop;
    TProgram program{desktop};
};

TEST_F(Placement, ADialogComesBackWhereItWasMovedAtEveryOpening) {
    program.Start();
    const TWindow first = OpenTimeDialog();
    const QPoint wanted = first.Rect.topLeft() + QPoint(-70, 90);
    desktop.Run("xdotool", {"windowmove", first.Id, QString::number(wanted.x()), QString::number(wanted.y())});
    TWindow moved;
    WaitUntil("the dialog has moved", [&] {
        moved = desktop.ActiveWindow();
        return moved.Id == first.Id && moved.Rect.topLeft() != first.Rect.topLeft();
    });
    CloseDialog();
    const QString stored = Setting("TSetTimeForm", "NormPos");

    for (int opening = 1; opening <= Reopenings; ++opening) {
        EXPECT_EQ(OpenTimeDialog().Rect, moved.Rect) << "opening " << opening;
        CloseDialog();
        EXPECT_EQ(Setting("TSetTimeForm", "NormPos"), stored) << "opening " << opening;
    }
    EXPECT_EQ(program.Exit(), 0);
}

TEST_F(Placement, AChildWindowKeepsItsRectangleThroughClosingAndOpening) {
    program.Start();
    // The window saves once the menu has closed, so the test waits for the key to appear in a file without it.
    const auto closeMoves = [&] {
        QFile::remove(program.File("morvandel.ini"));
        program.Choose(actWindowMove);
        QString placement;
        WaitUntil("the moves window has saved its placement",
                  [&] { return !(placement = Setting("TMoveForm", "NormPos")).isEmpty(); });
        return placement;
    };
    program.Choose(actWindowMove);
    const QString stored = closeMoves();
    for (int opening = 1; opening <= Reopenings; ++opening) {
        program.Choose(actWindowMove);
        EXPECT_EQ(closeMoves(), stored) << "opening " << opening;
    }
    EXPECT_EQ(program.Exit(), 0);
}

TEST_F(Placement, TheMainWindowOpensWhereItWasLeftAtEveryStart) {
    ReplaceFile(program.File("morvandel.ini"), "[TMainForm]\r\nShowCmd=1\r\nNormPos=140,90,940,690\r\n");
    program.Start();
    const QRect first = program.MainWindow().Rect;
    EXPECT_EQ(first.size(), QSize(800, 600));
    ASSERT_EQ(program.Exit(), 0);
    const QString stored = Setting("TMainForm", "NormPos");

    for (int start = 1; start <= Reopenings; ++start) {
        program.Start();
        EXPECT_EQ(program.MainWindow().Rect, first) << "start " << start;
        ASSERT_EQ(program.Exit(), 0);
        EXPECT_EQ(Setting("TMainForm", "NormPos"), stored) << "start " << start;
    }
}

}  // namespace
