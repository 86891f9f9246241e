// The cursors that show what a press would select.
#pragma once

#include <QCursor>

#include "platform/core/Exception.h"

namespace grid {

class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// These throw EOutOfResources when the program lacks the picture.
QCursor SelectColumnCursor();
QCursor SelectRecordCursor(bool rightToLeft);

}  // namespace grid
