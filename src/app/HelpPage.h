// Shows the help page in the desktop's program for it, and tells the player when there is none or it refuses.
#pragma once

#include <QString>

// Returns at once; a refusal is reported when the opener has answered.
void ShowHelpPage(const QString& page);
