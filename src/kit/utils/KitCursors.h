// The kit's own mouse cursors.
#pragma once

#include <QCursor>

namespace kit {

enum TKitCursor { crHand = 14000, crDrag = 14001 };

QCursor KitCursor(TKitCursor number);

}  // namespace kit
