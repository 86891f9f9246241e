// A message box made of the library's own buttons, with an optional check box under the text.
#pragma once

#include <memory>
#include <vector>

#include <QFlags>

#include "platform/ui/Form.h"

namespace vela {

enum class TMessageType { Warning, Error, Information, Confirmation, Custom };

// In the order in which they are laid out.
enum class TMessageButton {
    Yes = 1 << 0,
    No = 1 << 1,
    OK = 1 << 2,
    Cancel = 1 << 3,
    Abort = 1 << 4,
    Retry = 1 << 5,
    Ignore = 1 << 6,
    All = 1 << 7,
    NoToAll = 1 << 8,
    YesToAll = 1 << 9,
    Help = 1 << 10,
};
Q_DECLARE_FLAGS(TMessageButtons, TMessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMessageButtons)

// Its components are named "Image", "Message", "CHECK", and as the enumerators of the buttons.
class TMessageForm : public TForm {
    Q_OBJECT

public:
    TMessageForm(const QString& text, TMessageType type, TMessageButtons buttons, const QString& checkText);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddButtons(TMessageButtons buttons, const std::vector<QRect>& places);
};

// In the middle of the screen, and not yet shown.
std::unique_ptr<TMessageForm> CreateMessageDialog(const QString& text, TMessageType type, TMessageButtons buttons,
                                                  const QString& checkText = {});

// Along an axis whose coordinate is negative, the dialog stays in the middle of the screen.
TModalResult MessageDlgPosHelp(const QString& text, TMessageType type, TMessageButtons buttons, const QString& helpFile,
                               int x, int y, int helpContext);
TModalResult MessageDlg(const QString& text, TMessageType type, TMessageButtons buttons, int helpContext = 0);

// Ends any waiting cursor, beeps and shows the text as an error.
void ShowError(const QString& text);

}  // namespace vela
