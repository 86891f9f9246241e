#include "vela/VeDialogs.h"

#include <algorithm>
#include <map>

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "platform/ui/Application.h"
#include "platform/ui/Pictures.h"
#include "vela/MessageLayout.h"
#include "vela/VeChkBox.h"
#include "vela/VeHelp.h"
#include "vela/VelaBtns.h"

namespace vela {

namespace {

using enum TMessageButton;

// In the order of TMessageType: the caption, which also names the icon. The custom type has neither.
constexpr const char* TypeNames[] = {"Warning", "Error", "Information", "Question"};

constexpr struct {
    TMessageButton id;
    const char* name;
    const char* caption;
    TModalResult result;
} Buttons[] = {
    {Yes, "Yes", "&Yes", mrYes},
    {No, "No", "&No", mrNo},
    {OK, "OK", "OK", mrOk},
    {Cancel, "Cancel", "Cancel", mrCancel},
    {Abort, "Abort", "A&bort", mrAbort},
    {Retry, "Retry", "&Repeat", mrRetry},
    {Ignore, "Ignore", "S&kip", mrIgnore},
    {All, "All", "&All", mrAll},
    {NoToAll, "NoToAll", "No &for all", mrNoToAll},
    {YesToAll, "YesToAll", "Yes for A&ll", mrYesToAll},
    {Help, "Help", "&Help", mrNone},
};

bool IsFirstOf(TMessageButton button, TMessageButtons requested, std::initializer_list<TMessageButton> candidates) {
    const auto first = std::ranges::find_if(candidates, [&](TMessageButton one) { return requested.testFlag(one); });
    return first != candidates.end() && *first == button;
}

QSize AverageLetter(const QFontMetrics& metrics) {
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    return {metrics.horizontalAdvance(letters) / int(letters.size()), metrics.height()};
}

// Each caption is measured once in a run of the program.
std::vector<int> CaptionWidths(const QFontMetrics& metrics, TMessageButtons requested) {
    static std::map<TMessageButton, int> measured;
    std::vector<int> widths;
    for (const auto& button : Buttons) {
        if (!requested.testFlag(button.id))
            continue;
        if (!measured.contains(button.id))
            measured[button.id] = metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, button.caption).width();
        widths.push_back(measured[button.id]);
    }
    return widths;
}

template <class TControl>
TControl* AddControl(TForm& form, const char* name, const QRect& place) {
    auto* control = new TControl(&form);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

}  // namespace

TMessageForm::TMessageForm(const QString& text, TMessageType type, TMessageButtons buttons, const QString& checkText) {
    setWindowFlags(Qt::Dialog);
    setFont(QApplication::font("QMessageBox"));
    SetBorderStyle(bsDialog);
    SetPosition(poDesigned);

    const QRect desktop = screen()->geometry();
    const QFontMetrics metrics = fontMetrics();
    const bool standard = type != TMessageType::Custom;
    const TMessageLayout layout = LayOutMessage(
        {.letter = AverageLetter(metrics),
         .text = metrics.boundingRect(0, 0, desktop.width() / 2, 0, Qt::TextWordWrap | Qt::TextExpandTabs, text).size(),
         .captionWidths = CaptionWidths(metrics, buttons),
         .hasIcon = standard,
         .hasCheckBox = !checkText.isEmpty(),
         .rightToLeft = isRightToLeft()});
    setFixedSize(layout.client);
    move(desktop.topLeft() + QPoint(desktop.width() / 2 - width() / 2, desktop.height() / 2 - height() / 2));
    setWindowTitle(standard ? QString(TypeNames[int(type)]) : Application().Title());

    if (standard) {
        const QString icon = QString(":/vela/messages/%1.svg").arg(TypeNames[int(type)]);
        AddControl<QLabel>(*this, "Image", layout.icon)->setPixmap(SvgPixmap(icon, layout.icon.size()));
    }
    auto* message = AddControl<QLabel>(*this, "Message", layout.message);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setText(text);
    // The buttons come first in the tab order.
    AddButtons(buttons, layout.buttons);
    if (!checkText.isEmpty()) {
        auto* check = AddControl<TvelaCheckBox>(*this, "CHECK", layout.checkBox);
        check->SetCaption(checkText);
        check->SetVertAlign(baTop);
        check->SetWordWrap(true);
    }
    Loaded();
}

void TMessageForm::AddButtons(TMessageButtons buttons, const std::vector<QRect>& places) {
    auto place = places.begin();
    for (const auto& [id, name, caption, result] : Buttons) {
        if (!buttons.testFlag(id))
            continue;
        auto* button = AddControl<TvelaBitBtn>(*this, name, *place++);
        button->SetCaption(caption);
        button->SetModalResult(result);
        button->SetDefault(IsFirstOf(id, buttons, {OK, Yes, Retry}));
        button->SetCancel(IsFirstOf(id, buttons, {Cancel, No, OK}));
        // Enter presses the button that has the keyboard.
        if (button->Default())
            button->setFocus();
        if (id == Help)
            connect(button, &TvelaBitBtn::OnClick, this, [this] { ShowHelp(*this); });
    }
}

void TMessageForm::keyPressEvent(QKeyEvent* event) {
    // Without a cancel button no result stands for Escape: the user must choose one of the buttons.
    if (event->matches(QKeySequence::Cancel) && !CancelButton())
        return event->accept();
    TForm::keyPressEvent(event);
}

std::unique_ptr<TMessageForm> CreateMessageDialog(const QString& text, TMessageType type, TMessageButtons buttons,
                                                  const QString& checkText) {
    return std::make_unique<TMessageForm>(text, type, buttons, checkText);
}

TModalResult MessageDlgPosHelp(const QString& text, TMessageType type, TMessageButtons buttons, const QString& helpFile,
                               int x, int y, int helpContext) {
    const auto dialog = CreateMessageDialog(text, type, buttons);
    SetHelpContext(*dialog, helpContext);
    SetHelpFile(*dialog, helpFile);
    dialog->move(x < 0 ? dialog->x() : x, y < 0 ? dialog->y() : y);
    return dialog->ShowModal();
}

TModalResult MessageDlg(const QString& text, TMessageType type, TMessageButtons buttons, int helpContext) {
    return MessageDlgPosHelp(text, type, buttons, {}, -1, -1, helpContext);
}

void ShowError(const QString& text) {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QApplication::beep();
    MessageDlg(text, TMessageType::Error, OK);
}

}  // namespace vela
