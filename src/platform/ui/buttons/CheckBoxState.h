// The three states of a check box.
#pragma once

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
