#include "database/dialogs/GameFileDialog.h"

#include <QFileDialog>

namespace {

QString Ask(QFileDialog& dialog, const QString& lastFile) {
    dialog.setNameFilters({"Файлы (*.pvx*)", "Все файлы (*.*)"});
    if (!lastFile.isEmpty())
        dialog.selectFile(lastFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

QString AskGameFileToOpen(QWidget* owner, const QString& lastFile) {
    QFileDialog odGame(owner);
    odGame.setObjectName("odGame");
    odGame.setFileMode(QFileDialog::ExistingFile);
    return Ask(odGame, lastFile);
}

QString AskGameFileToAppendTo(QWidget* owner, const QString& lastFile) {
    QFileDialog sdGame(owner);
    sdGame.setObjectName("sdGame");
    sdGame.setAcceptMode(QFileDialog::AcceptSave);
    // The games in an existing file stay.
    sdGame.setOption(QFileDialog::DontConfirmOverwrite);
    const QString fileName = Ask(sdGame, lastFile);
    const bool gameFilesOnly = sdGame.selectedNameFilter() == sdGame.nameFilters().first();
    if (gameFilesOnly && !fileName.isEmpty() && !fileName.endsWith(".pvx", Qt::CaseInsensitive))
        return fileName + ".pvx";
    return fileName;
}
