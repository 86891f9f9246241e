// Help topics by number. A topic is the anchor of that number on a help page, which is opened in the browser.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace vela {

// 0 is no topic.
void SetHelpContext(QWidget& control, int context);
// The page for a control and all that lies on it, or, when given to the application object, for all others.
void SetHelpFile(QObject& owner, const QString& fileName);

// Shows the topic of the control or of its nearest parent that has one; false when none has. A missing page is ignored.
bool ShowHelp(const QWidget& control);

}  // namespace vela
