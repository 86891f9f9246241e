// The keys that step a calendar by one day, each with every set of modifiers that may be held with it.
#pragma once

#include <vector>

#include <QtGlobal>

struct TDayKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int days;
};

inline std::vector<TDayKey> DayKeys() {
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Minus, -1}, {Qt::Key_Plus, 1}};
    const Qt::KeyboardModifiers held[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                          Qt::ShiftModifier | Qt::ControlModifier, Qt::AltModifier};
    std::vector<TDayKey> cases;
    for (const auto& [key, days] : keys) {
        // Plus and minus step the day only from the keypad.
        const Qt::KeyboardModifiers keypad =
            key == Qt::Key_Left || key == Qt::Key_Right ? Qt::NoModifier : Qt::KeypadModifier;
        for (const Qt::KeyboardModifiers modifiers : held)
            cases.push_back({key, modifiers | keypad, days});
    }
    return cases;
}
