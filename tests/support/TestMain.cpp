#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/ui/Application.h"
#include "support/MessageBoxes.h"

int main(int argc, char** argv) {
    // The tests see neither the developer's screen nor their settings and sound server.
    const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("PULSE_SERVER", "none");

    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    const TMessageBoxes unexpectedBoxes(TMessageBoxes::Unexpected);
    return RUN_ALL_TESTS();
}
