#include "database/dialogs/GameFileDialog.h"

#include <iterator>

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

namespace {

QString FileSize(qint64 bytes) {
    constexpr const char* units[] = {"байт", "КБ", "МБ", "ГБ", "ТБ"};
    double size = double(bytes);
    int unit = 0;
    for (; size >= 1024 && unit + 1 < int(std::size(units)); ++unit)
        size /= 1024;
    return QLocale().toString(size, 'f', unit == 0 ? 0 : 1) + ' ' + units[unit];
}

// The file list tells sizes, kinds and dates in the language of the system, which need not be the program's.
class TRussianFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == NameColumn)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        const QLocale locale;
        switch (index.column()) {
        case SizeColumn:
            return files->isDir(file) ? QString() : FileSize(files->size(file));
        case KindColumn:
            return files->isDir(file) ? QString("Папка") : QIdentityProxyModel::data(index, role);
        case DateColumn:
            return locale.toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

    enum { NameColumn, SizeColumn, KindColumn, DateColumn };
};

QString Ask(QFileDialog& dialog, const QStringList& filters, const QString& lastFile) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new TRussianFileList(&dialog));
    // The columns beside the name are as wide as what they show, so that no size or date is cut short.
    if (auto* list = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView& header = *list->header();
        header.setStretchLastSection(false);
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
        header.setSectionResizeMode(TRussianFileList::NameColumn, QHeaderView::Stretch);
    }
    dialog.setNameFilters(filters);
    // The dialog would squeeze the blanks out of what the user reads.
    if (auto* types = dialog.findChild<QComboBox*>("fileTypeCombo"); types && types->count() == filters.size()) {
        for (int item = 0; item < filters.size(); ++item)
            types->setItemText(item, filters[item]);
    }
    if (!lastFile.isEmpty())
        dialog.selectFile(lastFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

QString AskGameFileToOpen(QWidget* owner, const QString& lastFile) {
    QFileDialog odGame(owner);
    odGame.setObjectName("odGame");
    odGame.setFileMode(QFileDialog::ExistingFile);
    return Ask(odGame, {"Файлы (*.pvx*)", "Все файлы (*.*)"}, lastFile);
}

QString AskGameFileToAppendTo(QWidget* owner, const QString& lastFile) {
    QFileDialog sdGame(owner);
    sdGame.setObjectName("sdGame");
    sdGame.setAcceptMode(QFileDialog::AcceptSave);
    // The games in an existing file stay.
    sdGame.setOption(QFileDialog::DontConfirmOverwrite);
    // The two file dialogs spell their filters differently, and each keeps its own spelling.
    const QStringList filters = {"Файлы  (*.pvx*)", "Все файлы  (*.*)"};
    const QString fileName = Ask(sdGame, filters, lastFile);
    const bool gameFilesOnly = sdGame.selectedNameFilter().simplified() == filters.first().simplified();
    if (gameFilesOnly && !fileName.isEmpty() && !fileName.endsWith(".pvx", Qt::CaseInsensitive))
        return fileName + ".pvx";
    return fileName;
}
