// The three states of a check box.
#pragma once

#include <QObject>

// Known to the meta-object system, so that a state is stored and found by its name.
class TCheckBoxStates {
    Q_GADGET

public:
    enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
    Q_ENUM(TCheckBoxState)
};

using TCheckBoxState = TCheckBoxStates::TCheckBoxState;
using enum TCheckBoxStates::TCheckBoxState;
