#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "kit/settings/FormPlacement.h"
#include "kit/settings/FramePlacement.h"
#include "kit/settings/IniLink.h"
#include "kit/settings/KitSettings.h"
#include "kit/settings/SettingsFixture.h"
#include "platform/core/Exception.h"
#include "support/MessageBoxes.h"

namespace kit {
namespace {

class FormPlacement : public TSettingsFixture {
protected:
    // With the stored placement, or with none when it is empty; its owner finds the place given.
    TSampleForm& OpenChild(QMdiArea& area, const QString& stored, QPoint found) {
        QFile::remove(fileName);
        if (!stored.isEmpty())
            Store(stored);
        auto* child = new TSampleForm(fileName, area);
        child->Frame()->resize(200, 100);
        TFramePlacement::Of(*child).FindPlace = [found](QSize) { return found; };
        child->show();
        return *child;
    }

    static void ShowWithScrollBars(QMdiArea& area) {
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area.resize(400, 300);
        area.show();
    }

    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QString resolution = QString("(%1x%2)").arg(screen.size().width()).arg(screen.size().height());
};

TEST_F(FormPlacement, WritesItsKeysInOrderAndThenTheLinks) {
    TSampleForm form(fileName);
    form.storage->SetVersion(3);
    form.storage->SetOptions(fpState | fpActiveControl);
    form.Add<QLineEdit>("edName")->setFocus();
    TIniLink link;
    link.SetStorage(form.storage);
    QObject::connect(&link, &TIniLink::OnSave, [&] { link.IniObject()->WriteInteger("TSampleForm", "Link", 1); });
    form.show();
    form.Close();
    EXPECT_EQ(FileText(), QString("[TSampleForm]\nFormVersion=3\nFlags=0\nShowCmd=1\nPixelsPerInch=%2\n"
                                  "MinMaxPos%1=-1,-1,-4,-4\nMinMaxPos=-1,-1,-4,-4\n"
                                  "NormPos%1=50,60,250,160\nNormPos=50,60,250,160\n"
                                  "Visible=0\nActiveControl=edName\nLink=1\n")
                              .arg(resolution)
                              .arg(screen.logicalDotsPerInch()));
    EXPECT_EQ(link.IniObject(), nullptr);
}

TEST_F(FormPlacement, ReadsThePosition) {
    const QRect stored(100, 120, 300, 200);
    const struct {
        QString lines;
        QRect expected;
        TBorderStyle border = bsSizeable;
    } cases[] = {
        {"", TSampleForm::Designed},
        {"NormPos=100, 120 400,320", stored},
        {"NormPos=1,50,90,90\nNormPos" + resolution + "=100,120,400,320", stored},
        {"NormPos(1x1)=1,50,90,90\nNormPos=100,120,400,320", stored},
        {"NormPos=100,x,400", {100, 60, 300, 100}},
        {"NormPos=100,120,400,320\nPixelsPerInch=7", TSampleForm::Designed},
        {"NormPos=400,120,100,320", TSampleForm::Designed},
        {"NormPos=100,120,400,-5", {100, 120, 300, 100}},
        {"NormPos=100,120,400,320", {100, 120, 200, 100}, bsDialog},
    };
    for (const auto& [lines, expected, border] : cases) {
        Store(lines);
        TSampleForm form(fileName);
        form.SetBorderStyle(border);
        form.show();
        EXPECT_EQ(form.geometry(), expected) << lines.toStdString();
    }
}

TEST_F(FormPlacement, StoredPositionWinsOverCentring) {
    Store("NormPos=100,120,400,320");
    TSampleForm form(fileName);
    form.SetPosition(poScreenCenter);
    form.show();
    EXPECT_EQ(form.geometry().topLeft(), QPoint(100, 120));
}

TEST_F(FormPlacement, ReadsTheState) {
    const struct {
        const char* lines;
        bool isMain;
        TFormStyle style;
        TFormPosition position;
        Qt::WindowState atOnce, afterwards = atOnce;
    } cases[] = {
        {"", true, fsMDIForm, poDesigned, Qt::WindowMaximized},
        {"ShowCmd=4", true, fsNormal, poDefault, Qt::WindowMaximized},
        {"", true, fsNormal, poDesigned, Qt::WindowNoState},
        {"", false, fsNormal, poDefault, Qt::WindowNoState},
        {"ShowCmd=9", true, fsMDIForm, poDefault, Qt::WindowNoState},
        {"ShowCmd=3", false, fsNormal, poDefault, Qt::WindowMaximized},
        {"ShowCmd=7", false, fsNormal, poDefault, Qt::WindowMinimized},
        {"ShowCmd=2", true, fsMDIForm, poDefault, Qt::WindowNoState, Qt::WindowMinimized},
    };
    for (const auto& [lines, isMain, style, position, atOnce, afterwards] : cases) {
        Store(lines);
        TSampleForm form(fileName, style);
        form.SetPosition(position);
        Application().SetMainForm(isMain ? &form : &otherMainForm);
        form.show();
        EXPECT_EQ(form.windowState(), atOnce) << lines;
        QCoreApplication::processEvents();
        EXPECT_EQ(form.windowState(), afterwards) << lines;
    }
}

TEST_F(FormPlacement, WindowsAndChildWindowsKeepTheirNormalRectangleInEveryState) {
    QMdiArea area;
    area.resize(600, 500);
    area.show();
    for (const bool isChild : {false, true}) {
        for (const auto& [state, showCommand] :
             {std::pair{Qt::WindowNoState, "1"}, {Qt::WindowMinimized, "2"}, {Qt::WindowMaximized, "3"}}) {
            SCOPED_TRACE(testing::Message() << "child " << isChild << ", ShowCmd " << showCommand);
            Store("");
            for (int opening = 0; opening < 3; ++opening) {
                auto* form = isChild ? new TSampleForm(fileName, area) : new TSampleForm(fileName);
                const std::unique_ptr<QWidget> frame(form->Frame());
                form->show();
                if (opening == 0) {
                    frame->setGeometry(100, 120, 300, 200);
                    frame->setWindowState(frame->windowState() | state);
                }
                QCoreApplication::processEvents();
                form->Close();
                EXPECT_EQ(Stored("NormPos"), "100,120,400,320");
                EXPECT_EQ(Stored("ShowCmd"), showCommand);
            }
        }
    }
}

TEST_F(FormPlacement, AChildWindowTakesTheSizeOfItsContentsUnlessOneIsStored) {
    QMdiArea area;
    area.resize(600, 500);
    area.show();
    const auto open = [&](TBorderStyle border) {
        auto* form = new TForm(area);
        (new TFormPlacement(form))->SetIniFileName(fileName);
        (new QVBoxLayout(form))->addItem(new QSpacerItem(150, 130));
        form->SetBorderStyle(border);
        form->show();
        return form->Frame()->geometry();
    };
    const QSize fitted = open(bsSizeable).size();
    EXPECT_GT(fitted.height(), 130);
    ReplaceFile(fileName, "[TForm]\nNormPos=100,120,400,420");
    EXPECT_EQ(open(bsSizeable), QRect(100, 120, 300, 300));
    EXPECT_EQ(open(bsSingle), QRect({100, 120}, fitted));
}

TEST_F(FormPlacement, NoStoredRectanglePutsAWindowOutOfReach) {
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    for (const char* rect : {"5000,5000,5300,5200", "-900,100,-600,300", "100,-150,400,300",
                             "-2147483648,-2147483648,2147483647,2147483647"}) {
        Store(QString("NormPos=") + rect);
        TSampleForm form(fileName);
        auto* child = new TSampleForm(fileName, area);
        form.show();
        child->show();
        EXPECT_TRUE(screen.availableGeometry().contains(form.geometry())) << rect;
        EXPECT_TRUE(area.viewport()->rect().contains(child->Frame()->geometry().adjusted(0, 0, 0, -1))) << rect;
        delete child->Frame();
    }
}

TEST_F(FormPlacement, WithoutAStoredRectangleAFormLargerThanTheScreenShrinksToFit) {
    const QSize screenSize = screen.availableSize();
    TSampleForm form(fileName);
    form.Frame()->setGeometry({QPoint(), screenSize + QSize(100, 100)});
    form.show();
    EXPECT_EQ(form.size().boundedTo(screenSize), form.size());
}

// One whose title bar only hangs past an edge of the frame stays as near as it can to where the user put it.
TEST_F(FormPlacement, AChildWindowOutOfReachGoesWhereItsOwnerFindsPlaceOnePartlyOutsideMovesInAndOneInsideStays) {
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    const QSize room = area.viewport()->size();
    const QRect found(30, 40, 200, 100), inReach(100, 120, 200, 100);
    const struct {
        QString stored;
        QRect expected;
    } cases[] = {
        {"NormPos=5000,120,5200,220", found},
        {"NormPos=100,-200,300,-100", found},
        {"", found},
        {"NormPos=" + QString("%1,120,%2,220").arg(room.width() - 190).arg(room.width() + 10),
         QRect(room.width() - 200, 120, 200, 100)},
        {"NormPos=-6,-5,194,95", QRect(0, 0, 200, 100)},
        {"NormPos=100," + QString("%1,300,%2").arg(room.height() - 12).arg(room.height() + 88),
         QRect(100, room.height() - 16, 200, 100)},
        {"NormPos=100,120,300,220", inReach},
    };
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored.toStdString());
        TSampleForm& child = OpenChild(area, stored, found.topLeft());
        EXPECT_EQ(child.Frame()->geometry(), expected);
        EXPECT_EQ(TFramePlacement::Of(child).PlaceFound(), expected == found);
        delete child.Frame();
    }
}

// A frame with scroll bars that is smaller than its window can make it reaches past its right and bottom edges, as far
// as the window could show at the size of the screen: what lies there keeps its place and its size. The edges above and
// to the left are where they are at any size.
TEST_F(FormPlacement, AFrameThatScrollsLeavesTheWindowsBeyondItsRightAndBottomEdgesAsTheyWere) {
    QMdiArea area;
    ShowWithScrollBars(area);
    const QSize screenSize = screen.availableSize();
    const QRect found(30, 40, 200, 100);
    const struct {
        QString stored;
        QRect expected;
        bool movedIn = false;
    } cases[] = {
        {"NormPos=450,250,650,650", {450, 250, 200, 400}},
        {"NormPos=-6,-5,194,95", {0, 0, 200, 100}, true},
        {"NormPos=5000,120,5200,220", found},
        {QString("NormPos=100,120,%1,220").arg(100 + screenSize.width() + 50), {100, 120, screenSize.width(), 100}},
    };
    for (const auto& [stored, expected, movedIn] : cases) {
        SCOPED_TRACE(stored.toStdString());
        TSampleForm& child = OpenChild(area, stored, found.topLeft());
        EXPECT_EQ(child.Frame()->geometry(), expected);
        EXPECT_EQ(TFramePlacement::Of(child).PlaceFound(), expected == found);
        EXPECT_EQ(TFramePlacement::Of(child).MovedIn(), movedIn);
        delete child.Frame();
    }
}

// The scroll bars move the windows in sight, not their places in the frame.
TEST_F(FormPlacement, AChildWindowIsSavedAndRestoredWhereItStandsInTheFrameHoweverFarItIsScrolled) {
    QMdiArea area;
    ShowWithScrollBars(area);
    // It keeps the frame scrolled while the other is closed.
    QMdiSubWindow* farther = area.addSubWindow(new QWidget);
    farther->setGeometry(650, 500, 100, 100);
    farther->show();
    const QRect placement(500, 350, 200, 100);
    Store("NormPos=500,350,700,450");
    auto* child = new TSampleForm(fileName, area);
    child->show();
    QCoreApplication::processEvents();
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()})
        bar->setValue(bar->maximum());
    const auto scrolled = [&] {
        return QPoint(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value());
    };
    ASSERT_GT(scrolled().x(), 0);
    ASSERT_GT(scrolled().y(), 0);
    EXPECT_EQ(child->Frame()->geometry(), placement.translated(-scrolled()));

    child->Close();
    EXPECT_EQ(Stored("NormPos"), "500,350,700,450");
    delete child->Frame();
    child = new TSampleForm(fileName, area);
    child->show();
    ASSERT_GT(scrolled().x(), 0);
    EXPECT_EQ(child->Frame()->geometry(), placement.translated(-scrolled()));
    delete child->Frame();
}

TEST(KeepInReach, LeavesAloneWhatCanBeGrabbedOnAnyScreen) {
    const QList<QRect> screens{{0, 0, 1000, 800}, {1000, 400, 1000, 800}};
    for (const QRect rect : {QRect(1500, 500, 300, 200), QRect(-250, 770, 300, 200), QRect(500, 500, 1400, 200)})
        EXPECT_EQ(KeepInReach(rect, screens, 20), rect);
    EXPECT_EQ(KeepInReach({1500, 0, 300, 200}, screens, 20), QRect(700, 20, 300, 200));
}

TEST_F(FormPlacement, SavesOnAnAcceptedCloseOrElseOnDestruction) {
    { TSampleForm neverShown(fileName); }
    {
        TSampleForm form(fileName);
        QObject::connect(&form, &TForm::OnCloseQuery, [](bool& canClose) { canClose = false; });
        QObject::connect(&form, &TForm::OnDestroy, [&] { EXPECT_EQ(Stored("Visible"), "1"); });
        form.show();
        form.Close();
        EXPECT_FALSE(QFile::exists(fileName));
    }
    {
        TSampleForm form(fileName);
        form.show();
        form.Close();
    }
    EXPECT_EQ(Stored("Visible"), "0");
}

TEST_F(FormPlacement, RestoresAtEveryShowingButNotOnComingBackFromTheTray) {
    TSampleForm form(fileName);
    QString log;
    QObject::connect(&form, &TForm::OnShow, [&] { log += "show "; });
    QObject::connect(form.storage, &TFormPlacement::OnRestorePlacement, [&] { log += "restore "; });
    form.show();
    form.showMinimized();
    form.hide();
    form.showNormal();
    form.Close();
    form.show();
    EXPECT_EQ(log, "restore show show restore show ");
}

TEST_F(FormPlacement, InactiveItWorksOnRequestOnly) {
    Store("NormPos=100,120,400,320");
    TSampleForm form(fileName);
    form.storage->SetActive(false);
    form.show();
    form.Close();
    EXPECT_EQ(Stored("NormPos"), "100,120,400,320");
    form.storage->SaveFormPlacement();
    EXPECT_EQ(Stored("NormPos"), "50,60,250,160");
}

TEST_F(FormPlacement, ANewerVersionIgnoresWhatIsStoredOnce) {
    Store("FormVersion=1\nNormPos=100,120,400,320\nActiveControl=second");
    for (const int version : {1, 2}) {
        TSampleForm form(fileName);
        form.Add<QLineEdit>("first")->setFocus();
        form.Add<QLineEdit>("second");
        form.storage->SetOptions(fpPosition | fpActiveControl);
        form.storage->SetVersion(version);
        form.show();
        EXPECT_EQ(form.geometry() == TSampleForm::Designed, version == 2);
        EXPECT_EQ(form.focusWidget()->objectName(), version == 2 ? "first" : "second");
    }
    EXPECT_EQ(Stored("FormVersion"), "2");
}

TEST_F(FormPlacement, AFileThatCannotBeWrittenIsReportedOnceAndWindowsStillClose) {
    TMessageBoxes boxes;
    const QString unwritable = folder.filePath("gone/settings.ini");
    const auto openAndClose = [&] {
        TSampleForm form(unwritable), stillOpen(unwritable);
        form.show();
        stillOpen.show();
        EXPECT_TRUE(form.Close());
    };
    openAndClose();
    EXPECT_EQ(boxes.Take().filter(unwritable).size(), 1);

    QDir(folder.path()).mkdir("gone");
    openAndClose();
    QDir(folder.filePath("gone")).removeRecursively();
    openAndClose();
    EXPECT_EQ(boxes.Take().size(), 1);
}

TEST_F(FormPlacement, AFailureHalfwayThroughASaveWritesNothing) {
    TMessageBoxes boxes;
    {
        TSampleForm form(fileName);
        QObject::connect(form.storage, &TFormPlacement::OnSavePlacement, [] { throw Exception("no"); });
        form.show();
        EXPECT_TRUE(form.Close());
    }
    EXPECT_EQ(boxes.Take(), QStringList{"no"});
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST_F(FormPlacement, TextsReadBackWithTheirQuotesFromFileAndRegistry) {
    for (const bool useRegistry : {false, true}) {
        TSampleForm form(useRegistry ? "" : fileName);
        form.storage->SetUseRegistry(useRegistry);
        for (const QString text : {"\"a\"", "'", "'half", "'both'"}) {
            form.storage->WriteString("Text", text);
            EXPECT_EQ(form.storage->ReadString("Text"), text);
        }
    }
    EXPECT_EQ(FileText(), "[TSampleForm]\nText=\"'both'\"\n");
}

TEST_F(FormPlacement, SectionsAreNamedAfterFormsAndTheirComponents) {
    TIniLink link;
    {
        TSampleForm form(fileName);
        EXPECT_EQ(GetDefaultSection(form.Add<QWidget>("dbgMoves")), "TSampleFormdbgMoves");
        EXPECT_EQ(GetDefaultSection(form.Add<QObject>("fsMove")), "TSampleForm.fsMove");
        link.SetStorage(form.storage);
        EXPECT_EQ(link.RootSection(), "");
        form.storage->SetIniSection("Own");
        EXPECT_EQ(link.RootSection(), "Own\\");
    }
    EXPECT_EQ(link.Storage(), nullptr);
}

TEST_F(FormPlacement, PreventResizeFixesTheRestoredSize) {
    Store("NormPos=100,120,400,320");
    TSampleForm form(fileName);
    form.storage->SetPreventResize(true);
    form.show();
    form.resize(500, 500);
    EXPECT_EQ(form.size(), QSize(300, 200));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    form.storage->SetPreventResize(false);
    form.resize(500, 500);
    EXPECT_EQ(form.size(), QSize(500, 500));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormPlacement, MinMaxInfoLimitsDraggingAndMaximising) {
    QMdiArea area;
    area.resize(600, 500);
    area.show();
    auto* form = new TSampleForm(fileName, area);
    QWidget& frame = *form->Frame();
    form->storage->SetMinMaxInfo({.MaxPosLeft = 10, .MaxSizeHeight = 250, .MaxTrackWidth = 400, .MinTrackHeight = 80});
    form->show();
    frame.resize(1000, 1);
    EXPECT_EQ(frame.size(), QSize(400, 80));
    frame.showMaximized();
    EXPECT_EQ(frame.geometry(), QRect(10, 0, 400, 250));
    frame.showNormal();
    frame.resize(300, 450);
    EXPECT_EQ(frame.height(), 450);
}

}  // namespace
}  // namespace kit
