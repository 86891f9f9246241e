#include <gmock/gmock.h>

#include <QScreen>

#include "support/User.h"
#include "support/VelaMessages.h"
#include "vela/MessageLayout.h"
#include "vela/VelaBtns.h"

namespace {

using namespace vela;
using enum TMessageButton;
using testing::ElementsAre;

// With letters of 6 by 13 the margins are 12 and 13, the spacings 15 and 16, and buttons 75 by 23 and 6 apart.
TEST(MessageLayout, AShortTextLeavesTheWidthToTheButtons) {
    const TMessageLayout layout =
        LayOutMessage({.letter = {6, 13}, .text = {40, 13}, .captionWidths = {20, 70}, .hasIcon = true});
    EXPECT_EQ(layout.client, QSize(186, 97));
    EXPECT_EQ(layout.icon, QRect(12, 13, 32, 32));
    EXPECT_EQ(layout.message, QRect(59, 13, 40, 13));
    EXPECT_THAT(layout.buttons, ElementsAre(QRect(12, 61, 78, 23), QRect(96, 61, 78, 23)));
}

TEST(MessageLayout, ALongTextWithACheckBoxCentresTheButtons) {
    TMessageMeasures measures{
        .letter = {6, 13}, .text = {300, 39}, .captionWidths = {20}, .hasIcon = true, .hasCheckBox = true};
    const TMessageLayout layout = LayOutMessage(measures);
    EXPECT_EQ(layout.client, QSize(371, 130));
    EXPECT_EQ(layout.checkBox, QRect(56, 60, 300, 26));
    EXPECT_THAT(layout.buttons, ElementsAre(QRect(148, 94, 75, 23)));

    measures.rightToLeft = true;
    EXPECT_EQ(LayOutMessage(measures).message.left(), 12);
    EXPECT_FALSE(LayOutMessage(measures).message.intersects(LayOutMessage(measures).icon));
    EXPECT_EQ(LayOutMessage({.letter = {6, 13}, .text = {10, 13}, .captionWidths = {}}).client, QSize(34, 78));
}

TEST(MessageDialog, WrapsItsTextAndPutsTheButtonsFirstInTheTabOrder) {
    const auto dialog = CreateMessageDialog("<b>\t" + QString("wordy ").repeated(80), TMessageType::Confirmation,
                                            Help | No | Yes, "Do not ask");
    const QRect screen = dialog->screen()->geometry();
    EXPECT_EQ(dialog->windowTitle(), "Question");
    EXPECT_EQ(dialog->x(), screen.width() / 2 - dialog->width() / 2);
    const auto* message = dialog->findChild<QLabel*>("Message");
    EXPECT_LE(message->width(), screen.width() / 2);
    EXPECT_EQ(message->heightForWidth(message->width()), message->height());

    user::Open(*dialog);
    QStringList order;
    for (int i = 0; i < 4; ++i, user::Key(Qt::Key_Tab))
        order += dialog->focusWidget()->objectName();
    EXPECT_THAT(order, ElementsAre("Yes", "No", "Help", "CHECK"));
}

TEST(MessageDialog, EnterAndEscapePressTheButtonsThatHaveThoseRoles) {
    // mrNone: the key leaves the dialog open.
    const struct {
        TMessageButtons buttons;
        TModalResult enter, escape;
    } cases[] = {{OK, mrOk, mrOk},
                 {Yes | No, mrYes, mrNo},
                 {Yes | No | OK | Cancel, mrOk, mrCancel},
                 {Abort | Retry | Ignore, mrRetry, mrNone},
                 {NoToAll | YesToAll, mrNoToAll, mrNone}};
    TVelaMessages messages;
    for (const auto& [buttons, enter, escape] : cases) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            bool stayed = false;
            messages.Answer = [key, &stayed](TForm& dialog) {
                user::Open(dialog);
                user::Key(key);
                stayed = dialog.isVisible();
                // Another button ends it, so that the result shows which one the key pressed.
                if (stayed)
                    dialog.SetModalResult(mrAll);
            };
            const TModalResult result = MessageDlg("Text", TMessageType::Custom, buttons);
            EXPECT_EQ(stayed ? mrNone : result, key == Qt::Key_Return ? enter : escape) << buttons.toInt() << key;
            EXPECT_TRUE(!stayed || result == mrAll);
        }
    }
}

TEST(MessageDialog, StandsWhereItIsToldAndOutlivesAClickOnHelp) {
    TVelaMessages messages;
    messages.Answer = [](TForm& dialog) {
        EXPECT_EQ(dialog.pos(), QPoint(30, dialog.screen()->geometry().height() / 2 - dialog.height() / 2));
        user::Click(*dialog.findChild<TvelaBitBtn*>("Help"));
        user::Click(*dialog.findChild<TvelaBitBtn*>("All"));
    };
    EXPECT_EQ(MessageDlgPosHelp("Text", TMessageType::Warning, All | Help, "missing.htm", 30, -1, 5), mrAll);
}

}  // namespace
