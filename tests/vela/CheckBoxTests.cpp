#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

#include "platform/ui/Form.h"
#include "support/User.h"
#include "vela/VeChkBox.h"

namespace {

using namespace vela;

class CheckBox : public testing::Test {
protected:
    CheckBox() {
        form.resize(200, 100);
        second.move(0, 20);
        box.move(0, 40);
        box.SetCaption("&Mark");
        user::Open(form);
        user::Move(form, QPoint(190, 90));
    }

    TForm form;
    TvelaCheckBox first{&form};
    TvelaCheckBox second{&form};
    TvelaCheckBox box{&form};
    QSignalSpy changes{&box, &TvelaCheckBox::OnChange};
};

TEST_F(CheckBox, MouseSpaceAndAcceleratorGoThroughTheStates) {
    box.SetAllowGrayed(true);
    user::Press(box);
    EXPECT_EQ(box.State(), cbGrayed);
    user::Release(box);
    user::Key(Qt::Key_Space);
    EXPECT_EQ(box.State(), cbChecked);
    first.setFocus();
    user::Key(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(box.State(), cbUnchecked);
    EXPECT_EQ(changes.size(), 3);

    box.SetAllowGrayed(false);
    box.SetState(cbGrayed);
    user::Click(box);
    EXPECT_EQ(box.State(), cbUnchecked);
    box.setEnabled(false);
    user::Click(box);
    user::Key(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(box.State(), cbUnchecked);
}

TEST_F(CheckBox, RadioButtonsOfOneParentExcludeEachOther) {
    first.SetChecked(true);
    box.SetAllowGrayed(true);
    box.SetState(cbGrayed);
    for (TvelaCheckBox* radio : {&second, &box})
        radio->SetStyle(btRadioButton);
    box.SetState(cbGrayed);
    EXPECT_EQ(box.State(), cbUnchecked);

    user::Click(second);
    user::DoubleClick(box);
    EXPECT_TRUE(box.Checked());
    EXPECT_FALSE(second.Checked());
    EXPECT_TRUE(first.Checked());
}

TEST_F(CheckBox, UndoSwapsWithTheStateBeforeTheLastToggle) {
    QAction windowsUndo;
    windowsUndo.setShortcut(Qt::CTRL | Qt::Key_Z);
    form.addAction(&windowsUndo);
    QSignalSpy undos(&box, &TvelaCheckBox::OnUndo);
    box.SetChecked(true);
    user::Click(box);
    user::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(box.Checked());
    user::Key(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(undos.size(), 2);
}

TEST_F(CheckBox, OnlyAnAliveBoxLightsUpUnderTheMouse) {
    form.setFont(TFont("Arial", -12).ToQFont());
    EXPECT_EQ(box.FontActive()->Height(), -12);
    box.FontActive()->SetStyle(fsUnderline);
    form.setFont(TFont("Arial", -11).ToQFont());
    EXPECT_EQ(box.FontActive()->Style(), fsUnderline);

    const auto caption = [&] { return box.grab(box.rect().adjusted(18, 0, 0, 0)).toImage(); };
    const QImage atRest = caption();
    user::Move(box);
    EXPECT_EQ(caption(), atRest);
    box.SetAlive(true);
    EXPECT_NE(caption(), atRest);
    user::Move(first);
    EXPECT_EQ(caption(), atRest);
}

TEST_F(CheckBox, EveryMarkHasAPictureOfItsOwn) {
    QList<QImage> marks;
    box.SetAlive(true);
    for (const auto& [style, state] :
         {std::pair(btCheckBox, cbUnchecked), std::pair(btCheckBox, cbChecked), std::pair(btCheckBox, cbGrayed),
          std::pair(btRadioButton, cbUnchecked), std::pair(btRadioButton, cbChecked)}) {
        box.SetStyle(style);
        box.SetState(state);
        for (const int look : {0, 1, 2}) {
            box.setEnabled(look != 2);
            user::Move(look == 1 ? box : first);
            const QImage mark = box.grab({0, 0, 14, 14}).toImage();
            EXPECT_FALSE(marks.contains(mark)) << style << state << look;
            EXPECT_NE(mark.pixel(5, 1), mark.pixel(13, 1));
            marks += mark;
        }
    }
}

}  // namespace
