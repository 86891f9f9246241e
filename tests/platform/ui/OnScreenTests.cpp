#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "platform/ui/Form.h"

namespace {

// A dialog of an owner, as the program's dialogs are: rows of edits, perhaps a list, and OK and Cancel below.
struct TTestDialog {
    TTestDialog(int rows, int spacing, bool withList) : dialog(&owner) {
        dialog.SetBorderStyle(withList ? bsSizeable : bsDialog);
        layout = new QVBoxLayout(&dialog);
        layout->setSpacing(spacing);
        if (withList)
            layout->addWidget(new QListWidget, 1);
        for (int row = 0; row < rows; ++row)
            layout->addWidget(new QLineEdit);
        layout->addWidget(buttons = dialog.CreateOkCancelButtons());
        if (withList)
            dialog.resize(500, 2000);
    }

    QRect Frame() const { return dialog.frameGeometry(); }

    QWidget owner;
    TForm dialog;
    QVBoxLayout* layout = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

TEST(OnScreen, ADialogThatFitsIsShownAsItIsDesigned) {
    TTestDialog test(5, 10, false);
    const QSize designed = test.dialog.sizeHint();
    test.dialog.show();
    EXPECT_EQ(test.dialog.size(), designed);
    EXPECT_EQ(test.layout->spacing(), 10);
    const QPoint offCentre = test.dialog.geometry().center() - test.dialog.screen()->availableGeometry().center();
    // Centred over the screen, to a pixel or two each way.
    EXPECT_LE(offCentre.manhattanLength(), 4);
}

// The screen of the tests is 800 pixels high.
TEST(OnScreen, ADialogTallerThanTheScreenGivesUpHeightUntilItAndItsButtonsAreOnIt) {
    const struct {
        const char* dialog;
        int rows, spacing;
        bool withList;
        bool closesUp;
    } cases[] = {
        {"a list gives up its height, and the rows keep their gaps", 10, 10, true, false},
        {"the gaps between the rows close up, but not wholly", 20, 24, false, true},
    };
    for (const auto& [name, rows, spacing, withList, closesUp] : cases) {
        TTestDialog test(rows, spacing, withList);
        test.dialog.show();
        const QRect room = test.dialog.screen()->availableGeometry();
        EXPECT_TRUE(room.contains(test.Frame())) << name << ' ' << testing::PrintToString(test.Frame());
        EXPECT_TRUE(test.dialog.rect().contains(test.buttons->geometry())) << name;
        EXPECT_GE(test.dialog.height(), test.dialog.minimumSizeHint().height()) << name;
        const int spacingAfter = test.layout->spacing();
        EXPECT_EQ(spacingAfter < spacing, closesUp) << name;
        EXPECT_GT(spacingAfter, 0) << name;
    }
}

TEST(OnScreen, ADialogThatReachesPastTheEdgesIsMovedBackOntoTheScreen) {
    TTestDialog test(3, 10, false);
    test.dialog.SetPosition(poDesigned);
    const QRect room = test.dialog.screen()->availableGeometry();
    for (const QPoint corner : {room.bottomRight() - QPoint(40, 20), room.topLeft() - QPoint(100, 100)}) {
        test.dialog.move(corner);
        test.dialog.show();
        EXPECT_TRUE(room.contains(test.Frame())) << testing::PrintToString(test.Frame());
        test.dialog.hide();
    }
}

}  // namespace
