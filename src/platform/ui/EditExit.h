// Keeps the user in an edit whose text cannot be accepted.
#pragma once

#include <functional>

class QFocusEvent;
class QLineEdit;
class QWidget;

// Whether the focus goes to another control for good, and not for a while to a menu or another window.
bool IsExit(const QFocusEvent& event);

// For focusOutEvent. When `accept` throws, the edit takes the focus back with its text selected, the click that was
// leading away is dropped, the failure is shown as soon as the focus has settled, and the result is false.
bool TryExit(QLineEdit& edit, const QFocusEvent& event, const std::function<void()>& accept);

// Drops the mouse press that is taking the focus from the control just now.
void DropLeavingPress(QWidget& control);
