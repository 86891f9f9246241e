#include <gtest/gtest.h>

#include <QComboBox>

#include "platform/core/Exception.h"
#include "platform/ui/Application.h"
#include "support/MessageBoxes.h"

namespace {

// A slot that a control calls in the middle of its own work lets no failure unwind into it: the failure is shown once
// that work is over, an abort not at all, and each slot is given as many of the signal's arguments as it takes.
TEST(Application, AGuardedSlotShowsItsFailureOnceTheControlsWorkIsOver) {
    QComboBox box;
    box.addItems({"a", "b"});
    int chosen = -1;
    QObject::connect(&box, &QComboBox::activated, &box, GuardedSlot([&](int index) {
        chosen = index;
        throw Exception("Refused");
    }));
    QObject::connect(&box, &QComboBox::activated, &box, GuardedSlot([] { throw EAbort(); }));
    TMessageBoxes boxes;
    emit box.activated(1);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(boxes.Take().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Take(), QStringList{"Refused"});
}

}  // namespace
