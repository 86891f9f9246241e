#include "kit/utils/KitCursors.h"

#include "platform/ui/Pictures.h"

namespace kit {

QCursor KitCursor(TKitCursor number) {
    return number == crHand ? SvgCursor(":/kit/cursors/KIT_HANDCUR.svg", {12, 2})
                            : SvgCursor(":/kit/cursors/KIT_DRAGCUR.svg", {2, 2});
}

}  // namespace kit
