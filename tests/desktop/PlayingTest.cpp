#include <functional>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "desktop/Program.h"
#include "platform/core/IniFile.h"
#include "platform/sql/SqlConnection.h"

namespace {

// Black's first move, whichever it is, after white's c3-d4.
const QString RepliedToC3D4 = "3{8}(0333|3033|3303|3330)(3000|0300|0030|0003)010010111{8}";

// Runs of neighbouring columns in which some pixel of the band has one of the colours, and whether it has the first.
QList<std::pair<int, bool>> Runs(const QImage& screen, const QRect& band, const QList<QColor>& colours) {
    QList<std::pair<int, bool>> runs;  // Width, first colour.
    int width = 0;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool coloured = false;
        bool first = false;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const QColor pixel = screen.pixelColor(x, y);
            first = first || pixel == colours.first();
            coloured = coloured || colours.contains(pixel);
        }
        if (coloured && width++ == 0)
            runs.append({0, false});
        if (coloured)
            runs.last() = {width, runs.last().second || first};
        else
            width = 0;
    }
    return runs;
}

// Whether the tool bar's arrows, back and forth, are enabled: green when they are, grey when not. The first icon with
// either colour is that of the new game, and the arrows are the next two; the menus' letters have a grey pixel or so.
std::pair<bool, bool> Arrows(const QImage& screen, const QRect& toolBarBand) {
    QList<std::pair<int, bool>> icons = Runs(screen, toolBarBand, {QColor(63, 143, 74), QColor(158, 158, 158)});
    icons.removeIf([](const auto& run) { return run.first < 8; });
    if (icons.size() < 3)
        throw std::runtime_error("The tool bar's arrows are out of sight");
    return {icons[1].second, icons[2].second};
}

// For each move column of the moves window's first row, whether it shows a text.
std::pair<bool, bool> FirstRowTexts(const QImage& screen) {
    const QColor titles(255, 255, 128);
    int top = -1;
    for (int y = 0; y < screen.height() && top < 0; ++y) {
        for (int x = 0; x < screen.width() && top < 0; ++x)
            top = screen.pixelColor(x, y) == titles ? y : -1;
    }
    // The titles are cut by the grid's lines into the indicator's, the number's and the two moves'.
    const QRect titleLine(0, top + 1, screen.width(), 1);
    QList<QRect> cells;
    int x = 0;
    for (const auto& [width, unused] : Runs(screen, titleLine, {titles})) {
        while (screen.pixelColor(x, top + 1) != titles)
            ++x;
        cells << QRect(x, top, width, 1);
        x += width;
    }
    if (cells.size() != 4)
        throw std::runtime_error("The moves window's titles are out of sight");
    int bottom = top;
    while (screen.pixelColor(cells[2].center().x(), bottom + 1) == titles)
        ++bottom;
    const auto hasText = [&](const QRect& cell) {
        for (int y = bottom + 3; y < 2 * bottom - top; ++y) {
            for (int x = cell.left() + 1; x < cell.right(); ++x) {
                if (screen.pixelColor(x, y).lightness() < 128)
                    return true;
            }
        }
        return false;
    };
    return {hasText(cells[2]), hasText(cells[3])};
}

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

// In set-up, clicks the square until it shows the piece, as a digit of a position string.
void SetUp(TDesktop& desktop, const TProgram& program, const QString& square, QChar piece) {
    const int rowFromTop = '8' - square[1].toLatin1();
    const int index = 4 * rowFromTop + (square[0].toLatin1() - 'a') / 2;
    QString shown = program.Board().Squares();
    while (shown[index] != piece) {
        const QChar before = shown[index];
        desktop.Click(program.Board().Middle(square));
        WaitUntil("a click changes " + square, [&] { return (shown = program.Board().Squares())[index] != before; });
    }
}

// A set-up in which white's man takes black's last piece at once, and that move.
void PlayToTheEnd(TDesktop& desktop, TProgram& program) {
    program.Choose(actBoardSetBoard);
    program.Choose(actBoardEmptyBoard);
    SetUp(desktop, program, "c3", '1');
    SetUp(desktop, program, "d4", '3');
    program.AwaitSquares("0{17}30{3}10{10}");
    program.Choose(actBoardSetBoard);
    program.Play("c3-e5");
    program.AwaitDialog(desktop.Title(program.MainWindow()));
    desktop.Keys({"Return"});
    program.AwaitMainWindow();
}

TEST_F(Playing, AfterTheEndTheComputersTurnOrAClickBeginsANewGame) {
    program.Start();
    PlayToTheEnd(desktop, program);
    program.Choose(actMoveComputerMove);
    // All of black's men are back, and white has made a first move.
    program.AwaitSquares("3{12}0{4}(1000|0100|0010|0001)[01]{12}");

    program.Choose(actMoveHumanMove);
    PlayToTheEnd(desktop, program);
    program.Choose(actMoveHumanMove);
    desktop.Click(program.Board().Middle("e5"));
    program.AwaitSquares(InitialSquares);
    program.Play("c3-d4");
    program.AwaitSquares(RepliedToC3D4);
    EXPECT_EQ(program.Exit(), 0);
}

TEST_F(Playing, AMoveWhileAnotherProgramHoldsTheDatabaseStandsInTheMovesWindow) {
    program.Start();
    program.Choose(actWindowMove);
    TSqlConnection other;
    other.Open(program.File("morvandel.mdb"));
    other.Execute("BEGIN EXCLUSIVE");
    const TBoardOnScreen board = program.Board();
    desktop.Click(board.Middle("c3"));
    desktop.Click(board.Middle("d4"));
    const QString title = desktop.Title(program.MainWindow());
    program.AwaitDialog(title);
    // The file is refused again as the computer looks for its reply.
    WaitUntil("the computer has replied and every message is closed", [&] {
        if (desktop.ActiveWindow().Id != program.MainWindow().Id && desktop.Title(desktop.ActiveWindow()) == title)
            desktop.Keys({"Return"});
        return desktop.ActiveWindow().Id == program.MainWindow().Id &&
               QRegularExpression(QRegularExpression::anchoredPattern(RepliedToC3D4))
                   .match(program.Board().Squares())
                   .hasMatch();
    });
    const QImage screen = desktop.Screen();
    EXPECT_EQ(FirstRowTexts(screen), std::pair(true, true));
    const QRect toolBar(program.MainWindow().Rect.topLeft(),
                        QPoint(program.MainWindow().Rect.right(), program.Board().Corner().y() - 1));
    EXPECT_EQ(Arrows(screen, toolBar), std::pair(true, false));
    other.Close();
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
    for (const char* key : {"alt", "F10"}) {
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
