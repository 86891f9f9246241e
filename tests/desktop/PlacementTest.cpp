#include <algorithm>
#include <ranges>

#include <gtest/gtest.h>

#include <QFile>

#include "desktop/Program.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Color.h"

namespace {

struct TTitle {
    QRect Cell{};  // Between the grid's lines.
    QRect Ink{};   // Of its text.
};

// The titles of the grid at the top of a dialog, as they stand on the screen: the line below them runs across the
// dialog, and the lines between them cross it.
QList<TTitle> GridTitles(const QImage& screen, const QRect& dialog) {
    const QRgb line = clGray.ToQColor().rgb();
    const auto isLine = [&](int x, int y) { return screen.pixel(x, y) == line; };
    const int middle = dialog.center().x();
    int bottom = dialog.top();
    while (bottom < dialog.bottom() &&
           !std::ranges::all_of(std::views::iota(middle - 20, middle + 20), [&](int x) { return isLine(x, bottom); }))
        ++bottom;
    const int y = bottom - 1;
    QList<int> lineEnds;
    QList<TTitle> titles;
    for (int x = dialog.left(); x < dialog.right(); ++x) {
        if (!lineEnds.isEmpty() && isLine(x, y) && !isLine(x - 1, y))
            titles.append({QRect(QPoint(lineEnds.last() + 1, dialog.top()), QPoint(x - 1, y))});
        if (isLine(x, y) && !isLine(x + 1, y))
            lineEnds << x;
    }
    for (TTitle& title : titles) {
        for (int x = title.Cell.left(); x <= title.Cell.right(); ++x) {
            for (int row = title.Cell.top(); row <= title.Cell.bottom(); ++row) {
                if (qGray(screen.pixel(x, row)) < 128)
                    title.Ink |= QRect(x, row, 1, 1);
            }
        }
    }
    return titles;
}

// A window manager puts its frame around a window and may move it to make room. Whatever it does, a window that is
// closed and opened again comes back to the very place where it was, and not a few pixels further each time.
class Placement : public testing::Test {
protected:
    static constexpr int Reopenings = 10;

    explicit Placement(QSize screen = {1280, 800}) : desktop(screen) {}

    QString Setting(const QString& section, const QString& key) const {
        return TIniFile(program.File("morvandel.ini")).ReadString(section, key, {});
    }

    // A stored "left,top,right,bottom".
    QRect StoredRect(const QString& section, const QString& key) const {
        const QStringList edges = Setting(section, key).split(',');
        return edges.size() == 4 ? QRect(QPoint(edges[0].toInt(), edges[1].toInt()),
                                         QPoint(edges[2].toInt() - 1, edges[3].toInt() - 1))
                                 : QRect();
    }

    static constexpr int TitleHeight = 20;
    // In the order in which they open, each above those before it.
    const QStringList Sections = {"TMoveForm", "TTimeForm", "THasheForm", "TAccountForm", "TInfoForm"};

    // Settings that open all five windows and say nothing of their places.
    void StoreAllWindowsOpen() const {
        QString text = "[TMainForm]\r\n";
        for (const char* action : {"Move", "Time", "Hashe", "Account", "Info"})
            text += QString("actWindow%1_Checked=True\r\n").arg(action);
        ReplaceFile(program.File("morvandel.ini"), text.toLatin1());
    }

    // The rectangles are those of the sections, in their order.
    void ExpectNoTitleBarCoveredByALaterWindow(const QList<QRect>& rects) const {
        for (qsizetype below = 0; below < rects.size(); ++below) {
            const QRect titleBar(rects[below].topLeft(), QSize(rects[below].width(), TitleHeight));
            for (qsizetype above = below + 1; above < rects.size(); ++above) {
                EXPECT_FALSE(rects[above].intersects(titleBar))
                    << Sections[above].toStdString() << ' ' << testing::PrintToString(rects[above]) << " on "
                    << Sections[below].toStdString() << ' ' << testing::PrintToString(rects[below]);
            }
        }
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

// The board's place counts from just below the menu bar, so that at a first start the board stands right under the
// tool bar. The rows of the background between them tell.
TEST_F(Placement, TheBoardStandsBelowTheToolBarAndItsStoredPlaceCountsFromThere) {
    const auto stripAboveBoard = [&] {
        const QImage screen = desktop.Screen();
        const QPoint corner = program.Board().Corner();
        const QRgb background = clMedGray.ToQColor().rgb();
        int y = corner.y() - 1;
        while (y > 0 && screen.pixel(corner.x(), y) != background && corner.y() - y < 40)
            --y;
        int strip = 0;
        for (; y > 0 && screen.pixel(corner.x(), y) == background; --y)
            ++strip;
        return strip;
    };
    program.Start();
    const int firstStrip = stripAboveBoard();
    EXPECT_LT(firstStrip, 8);
    const QPoint firstCorner = program.Board().Corner();
    ASSERT_EQ(program.Exit(), 0);
    EXPECT_EQ(Setting("TMainForm", "Board_Left"), "8");
    EXPECT_EQ(Setting("TMainForm", "Board_Top"), "40");

    TIniFile settings(program.File("morvandel.ini"));
    settings.WriteInteger("TMainForm", "Board_Left", 108);
    settings.WriteInteger("TMainForm", "Board_Top", 140);
    settings.UpdateFile();
    program.Start();
    EXPECT_EQ(program.Board().Corner(), firstCorner + QPoint(100, 100));
    EXPECT_EQ(stripAboveBoard(), firstStrip + 100);
    EXPECT_EQ(program.Exit(), 0);
}

// A window that is given a place is opened among windows that keep theirs: the one out of reach keeps off the title
// bar of the one opened after it where the player left it, and one that only hangs past the frame's edge moves in by
// no more than that.
TEST_F(Placement, AWindowGivenAPlaceKeepsOffTheTitleBarsOfTheWindowsThatKeepTheirPlaces) {
    const auto settings = [](const QStringList& windows, const QList<std::pair<QString, QRect>>& places) {
        QString text = "[TMainForm]\r\n";
        for (const QString& window : windows)
            text += QString("actWindow%1_Checked=True\r\n").arg(window);
        for (const auto& [section, rect] : places) {
            const QString normPos =
                QString("%1,%2,%3,%4").arg(rect.left()).arg(rect.top()).arg(rect.right() + 1).arg(rect.bottom() + 1);
            text += QString("[%1]\r\nNormPos(1280x800)=%2\r\nNormPos=%2\r\n").arg(section, normPos);
        }
        return text.toLatin1();
    };
    program.Start();
    const int frameWidth = program.MainWindow().Rect.width();
    ASSERT_EQ(program.Exit(), 0);
    // Its title bar six pixels past the right edge.
    const QRect hanging(frameWidth - 192 + 6, 300, 192, 61);

    // Where the search table goes when it finds these two open.
    ReplaceFile(program.File("morvandel.ini"), settings({"Move", "Time", "Hashe"}, {{"TTimeForm", hanging}}));
    program.Start();
    ASSERT_EQ(program.Exit(), 0);
    const QRect moves = StoredRect("TMoveForm", "NormPos(1280x800)");
    const QRect found = StoredRect("THasheForm", "NormPos(1280x800)");
    const QRect time = StoredRect("TTimeForm", "NormPos(1280x800)");
    ASSERT_TRUE(moves.isValid() && found.isValid());
    EXPECT_EQ(time.top(), hanging.top());
    EXPECT_LE(time.right(), frameWidth);
    EXPECT_LE(hanging.left() - time.left(), 10) << testing::PrintToString(time);

    // Now it is out of reach, and the information window was left at that place.
    const QRect information(found.topLeft(), QSize(293, 163));
    ReplaceFile(program.File("morvandel.ini"),
                settings({"Move", "Time", "Hashe", "Info"}, {{"TMoveForm", moves},
                                                             {"TTimeForm", hanging},
                                                             {"THasheForm", QRect(5000, 5000, 192, 222)},
                                                             {"TInfoForm", information}}));
    program.Start();
    ASSERT_EQ(program.Exit(), 0);
    EXPECT_EQ(StoredRect("TMoveForm", "NormPos(1280x800)"), moves);
    EXPECT_EQ(StoredRect("TTimeForm", "NormPos(1280x800)"), time);
    EXPECT_EQ(StoredRect("TInfoForm", "NormPos(1280x800)"), information);
    const QRect hashe = StoredRect("THasheForm", "NormPos(1280x800)");
    ASSERT_TRUE(hashe.isValid());
    EXPECT_LE(hashe.right(), frameWidth);
    const auto titleBar = [](const QRect& rect) { return QRect(rect.topLeft(), QSize(rect.width(), TitleHeight)); };
    for (const QRect& other : {moves, time, information}) {
        EXPECT_FALSE(hashe.intersects(titleBar(other)))
            << testing::PrintToString(hashe) << " on " << testing::PrintToString(other);
        EXPECT_FALSE(other.intersects(titleBar(hashe)))
            << testing::PrintToString(other) << " on " << testing::PrintToString(hashe);
    }
}

// A main window made small for one run shows the windows of a maximised one through its scroll bars, and leaves them
// where the player had them: none is shrunk, pushed onto another's title bar or given a new place.
TEST_F(Placement, AStartInASmallMainWindowLeavesTheWindowsOfAMaximisedOneWhereTheyWere) {
    StoreAllWindowsOpen();
    const auto storedRects = [&] {
        QList<QRect> rects;
        for (const QString& section : Sections)
            rects << StoredRect(section, "NormPos(1280x800)");
        return rects;
    };
    const auto startWith = [&](const char* showCommand) {
        TIniFile settings(program.File("morvandel.ini"));
        settings.WriteString("TMainForm", "ShowCmd", showCommand);
        settings.WriteString("TMainForm", "NormPos(1280x800)", "0,24,700,474");
        settings.UpdateFile();
        program.Start();
    };
    program.Start();
    ASSERT_EQ(program.Exit(), 0);
    const QList<QRect> maximised = storedRects();
    ASSERT_FALSE(std::ranges::any_of(maximised, [](const QRect& rect) { return !rect.isValid(); }));

    startWith("1");
    ASSERT_LT(program.MainWindow().Rect.width(), 710);
    ASSERT_EQ(program.Exit(), 0);
    const QList<QRect> small = storedRects();
    for (qsizetype index = 0; index < small.size(); ++index)
        EXPECT_EQ(small[index], maximised[index]) << Sections[index].toStdString();
    ExpectNoTitleBarCoveredByALaterWindow(small);

    startWith("3");
    ASSERT_EQ(program.Exit(), 0);
    EXPECT_EQ(storedRects(), maximised);
}

// Twice the scale factor halves the screen for the program's windows.
class PlacementOnASmallScreen : public Placement {
protected:
    PlacementOnASmallScreen() : Placement({1366, 768}) {}
};

// What a run at scale 1 left: a main window that is taller than the screen is at scale 2, and windows inside it
// that lie far beyond what the halved screen can show, or with their buttons beyond its edge.
TEST_F(PlacementOnASmallScreen, AtTwiceTheScaleEveryWindowIsInReachAndTheScaleOnePlacementsStay) {
    const struct {
        const char* section;
        const char* normPos;
    } windows[] = {
        {"TMoveForm", "300,0,492,428"},      {"TTimeForm", "1100,10,1292,71"},   {"THasheForm", "1100,400,1292,622"},
        {"TAccountForm", "600,100,792,221"}, {"TInfoForm", "1000,200,1293,363"},
    };
    QString text = "[TMainForm]\r\nShowCmd=3\r\nNormPos(1366x768)=100,60,1200,700\r\nNormPos=100,60,1200,700\r\n";
    for (const char* action : {"Move", "Time", "Hashe", "Account", "Info"})
        text += QString("actWindow%1_Checked=True\r\n").arg(action);
    for (const auto& [section, normPos] : windows)
        text += QString("[%1]\r\nNormPos(1366x768)=%2\r\nNormPos=%2\r\n").arg(section, normPos);
    ReplaceFile(program.File("morvandel.ini"), text.toLatin1());
    const auto expectScaleOnePlacements = [&] {
        EXPECT_EQ(Setting("TMainForm", "NormPos(1366x768)"), "100,60,1200,700");
        for (const auto& [section, normPos] : windows)
            EXPECT_EQ(Setting(section, "NormPos(1366x768)"), QString(normPos)) << section;
    };

    program.Start({"QT_SCALE_FACTOR=2"});
    const QRect screen(0, 0, 1366, 768);
    EXPECT_TRUE(screen.contains(program.MainWindow().Rect)) << testing::PrintToString(program.MainWindow().Rect);
    // In the units of the program's layout, less a menu bar, a tool bar and a status bar.
    const QSize client = program.MainWindow().Rect.size() / 2;
    const QRect area(0, 0, client.width(), client.height() - 60);
    ASSERT_EQ(program.Exit(), 0);

    const QRect mainWindow = StoredRect("TMainForm", "NormPos(683x384)");
    EXPECT_TRUE(mainWindow.isValid() && mainWindow.width() <= 683 && mainWindow.height() <= 384)
        << testing::PrintToString(mainWindow);
    for (const auto& [section, normPos] : windows) {
        const QRect rect = StoredRect(section, "NormPos(683x384)");
        const QRect titleBar(rect.topLeft(), QSize(rect.width(), 16));
        EXPECT_TRUE(area.contains(titleBar)) << section << ' ' << testing::PrintToString(rect);
    }
    expectScaleOnePlacements();

    program.Start();
    ASSERT_EQ(program.Exit(), 0);
    expectScaleOnePlacements();
}

// A run at twice the scale leaves the placements of a run at scale 1 to it: a dialog opens where it would have opened
// had there been no run at twice the scale.
TEST_F(PlacementOnASmallScreen, AfterARunAtTwiceTheScaleARunAtScaleOneFindsItsOwnPlacements) {
    const auto runWithTheTimeDialog = [&](const QStringList& environment) {
        program.Start(environment);
        const QRect rect = OpenTimeDialog().Rect;
        CloseDialog();
        EXPECT_EQ(program.Exit(), 0);
        return rect;
    };
    const QRect first = runWithTheTimeDialog({});
    QFile::remove(program.File("morvandel.ini"));

    runWithTheTimeDialog({"QT_SCALE_FACTOR=2"});
    for (const char* section : {"TMainForm", "TSetTimeForm"}) {
        for (const char* key : {"NormPos", "MinMaxPos"}) {
            EXPECT_NE(Setting(section, QString(key) + "(683x384)"), "") << section << ' ' << key;
            EXPECT_EQ(Setting(section, QString(key) + "(1366x768)"), "") << section << ' ' << key;
            EXPECT_EQ(Setting(section, key), "") << section << ' ' << key;
        }
    }
    EXPECT_EQ(runWithTheTimeDialog({}), first);
}

// At the first run at twice the scale the five windows have to share little room beside the board. They open in this
// order, each above those before it.
TEST_F(PlacementOnASmallScreen, AtTwiceTheScaleTheWindowsOfAFirstRunLeaveTheTitleBarsBelowThemFree) {
    StoreAllWindowsOpen();
    program.Start({"QT_SCALE_FACTOR=2"});
    ASSERT_EQ(program.Exit(), 0);

    QList<QRect> rects;
    for (const QString& section : Sections) {
        rects << StoredRect(section, "NormPos(683x384)");
        ASSERT_TRUE(rects.last().isValid()) << section.toStdString();
    }
    ExpectNoTitleBarCoveredByALaterWindow(rects);
}

// Several dialogs are designed taller than the screen is at twice the scale, the standard one for opening a file too.
TEST_F(PlacementOnASmallScreen, AtTwiceTheScaleTheDialogsFitTheScreenWithTheirTitleBarsAndButtons) {
    ReplaceFile(program.File("game.pvx"), "[Event: 1]\r\n[White: A]\r\n[Black: B]\r\n1. c3-d4 f6-e5\r\n");
    program.Start({"QT_SCALE_FACTOR=2"});
    const QRect screen(0, 0, 1366, 768);
    // The window manager's title bar is above the rectangle.
    const auto expectOnScreen = [&](const TWindow& dialog, const char* title) {
        EXPECT_TRUE(screen.contains(dialog.Rect) && dialog.Rect.top() > 0)
            << title << ' ' << testing::PrintToString(dialog.Rect);
    };

    desktop.Keys({"ctrl+o"});
    expectOnScreen(program.AwaitDialog("Открыть"), "open file");
    desktop.Type("game.pvx");
    desktop.Keys({"Return"});
    expectOnScreen(program.AwaitDialog("Загрузить игру"), "open game");
    desktop.Keys({"Return"});
    program.AwaitMainWindow();
    desktop.Keys({"ctrl+s"});
    expectOnScreen(program.AwaitDialog("Сохранить игру"), "save game");
    desktop.Keys({"Escape"});
    program.AwaitMainWindow();
    EXPECT_EQ(program.Exit(), 0);
}

// At twice the scale the position search is as wide as the screen, which is narrower than it was made for, and its
// columns share less room.
TEST_F(PlacementOnASmallScreen, AtTwiceTheScaleThePositionSearchShowsEachTitleWhole) {
    program.Start({"QT_SCALE_FACTOR=2"});
    program.Choose(actDBSearchPosition);
    const TWindow dialog = program.AwaitDialog("Поиск позиции");
    const QList<TTitle> titles = GridTitles(desktop.Screen(), dialog.Rect);
    ASSERT_EQ(titles.size(), 6);
    for (const auto& [cell, ink] : titles) {
        EXPECT_TRUE(!ink.isEmpty() && ink.left() > cell.left() + 1 && ink.right() < cell.right() - 1)
            << testing::PrintToString(cell) << ' ' << testing::PrintToString(ink);
    }
    // "№ хода" is more than three times as wide as it is high; its first word alone, with or without an ellipsis, is
    // not.
    const QRect moveNumber = titles.last().Ink;
    EXPECT_GT(moveNumber.width(), 3 * moveNumber.height()) << testing::PrintToString(moveNumber);
    desktop.Keys({"Escape"});
    program.AwaitMainWindow();
    EXPECT_EQ(program.Exit(), 0);
}

// A dialog that grows, opened low on a small screen, would put its OK and Cancel below the edge.
TEST(SmallScreen, ADialogThatGrowsMovesUpAsFarAsItMustToStayOnIt) {
    const QSize screen(1366, 768);
    TDesktop desktop(screen);
    TProgram program(desktop);
    program.Start();
    program.Choose(actGameSaveDebut);
    const TWindow small = program.AwaitDialog("Сохранить дебют");
    const QPoint low(300, screen.height() - small.Rect.height() - 20);
    desktop.Run("xdotool", {"windowmove", small.Id, QString::number(low.x()), QString::number(low.y())});
    WaitUntil("the dialog has moved", [&] { return desktop.ActiveWindow().Rect.top() > small.Rect.top(); });

    // From the opening's name to "Анализ >>".
    desktop.Keys({"Tab", "space"});
    TWindow grown;
    WaitUntil("the dialog has grown", [&] {
        grown = desktop.ActiveWindow();
        return grown.Id == small.Id && grown.Rect.height() >= small.Rect.height() + 350;
    });
    EXPECT_LT(grown.Rect.bottom(), screen.height());
    // Its frame's lower edge may be a few pixels high.
    EXPECT_GT(grown.Rect.bottom(), screen.height() - 10);
    EXPECT_GT(grown.Rect.top(), 0);
    desktop.Keys({"Escape"});
    program.AwaitMainWindow();
    EXPECT_EQ(program.Exit(), 0);
}

}  // namespace
