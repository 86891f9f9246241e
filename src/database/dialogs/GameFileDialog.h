// Asks the user for a game file. The answer is empty when the user cancels.
#pragma once

#include <QString>

class QWidget;

// Both begin at `lastFile`, if there is one.
QString AskGameFileToOpen(QWidget* owner, const QString& lastFile);
// Under the filter for game files, the name is given their extension.
QString AskGameFileToAppendTo(QWidget* owner, const QString& lastFile);
