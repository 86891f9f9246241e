// The way of a key through a grid or its editor: first as a key, then as the character that it types.
#pragma once

#include <functional>
#include <optional>

#include <QChar>

class QKeyEvent;
class TCustomGrid;

// Both Enter keys as Key_Return, and Shift+Tab as Key_Tab.
int PlainKey(const QKeyEvent& event);

// Offers the key to the grid's OnKeyDown and to `keyDown`, then its character to OnKeyPress and to `keyPress`.
// Empty when one of them took it; otherwise the character as the handler left it, null for a key without one.
// A failure is shown to the user, and counts as taking the key.
std::optional<QChar> OfferKey(const TCustomGrid& grid, const QKeyEvent& event,
                              const std::function<bool(int, Qt::KeyboardModifiers)>& keyDown,
                              const std::function<bool(QChar)>& keyPress);
