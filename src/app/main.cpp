#include <cstdlib>
#include <exception>

#include "app/MainFrm.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    // While the main window is in the notification area, a message box is the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        TMainForm mainForm{TProgramFolder(QApplication::applicationDirPath())};
        QObject::connect(&mainForm, &TForm::OnClose, [] { QApplication::exit(); });
        mainForm.show();
        return QApplication::exec();
    } catch (const std::exception& exception) {
        application.HandleException(exception);
        return EXIT_FAILURE;
    }
}
