#include "platform/ui/grid/GridKeys.h"

#include <QKeyEvent>

#include "platform/ui/Application.h"
#include "platform/ui/grid/CustomGrid.h"

namespace {

QChar CharacterOf(const QKeyEvent& event) {
    // Qt gives Delete a text, and Alt with a letter is a mnemonic.
    const bool mnemonic = (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
    if (event.text().size() != 1 || event.key() == Qt::Key_Delete || mnemonic)
        return {};
    const QChar character = event.text().front();
    const bool shortcut = (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::ControlModifier;
    return shortcut && character.isPrint() ? QChar() : character;
}

}  // namespace

int PlainKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Enter)
        return Qt::Key_Return;
    return event.key() == Qt::Key_Backtab ? Qt::Key_Tab : event.key();
}

std::optional<QChar> OfferKey(const TCustomGrid& grid, const QKeyEvent& event,
                              const std::function<bool(int, Qt::KeyboardModifiers)>& keyDown,
                              const std::function<bool(QChar)>& keyPress) try {
    // A character composed of several keys comes with the key 0.
    if (int key = PlainKey(event)) {
        const Qt::KeyboardModifiers modifiers =
            event.key() == Qt::Key_Backtab ? event.modifiers() | Qt::ShiftModifier : event.modifiers();
        if (grid.OnKeyDown)
            grid.OnKeyDown(key, modifiers);
        if (key == 0 || keyDown(key, modifiers))
            return std::nullopt;
    }
    QChar character = CharacterOf(event);
    if (character.isNull())
        return character;
    if (grid.OnKeyPress)
        grid.OnKeyPress(character);
    if (character.isNull() || keyPress(character))
        return std::nullopt;
    return character;
} catch (const Exception& failure) {
    // A refused text is an everyday failure, and Qt's delivery of keys does not clean up behind an exception.
    Application().HandleException(failure);
    return std::nullopt;
}
