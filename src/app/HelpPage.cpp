#include "app/HelpPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/ui/Application.h"

namespace {

void ReportHelpFailure(const QString& page) {
    Application().MessageBox(QString("Не удалось показать справку %1.").arg(QDir::toNativeSeparators(page)),
                             QMessageBox::Warning);
}

}  // namespace

void ShowHelpPage(const QString& page) {
    // Only the desktop's opener says whether it found a program for the page; starting it tells nothing.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
            ReportHelpFailure(page);
        return;
    }
    // The opener may stay until the browser is closed, and the browser is to outlive the program. So the process has
    // no owner that would end it, and frees itself once it has answered.
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, page](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            ReportHelpFailure(page);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, page](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        ReportHelpFailure(page);
    });
    process->start(opener, {page});
}
