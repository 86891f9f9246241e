#include "support/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>

#include "support/User.h"

TDialogs::TDialogs() {
    qApp->installEventFilter(this);
}

TDialogs::~TDialogs() {
    EXPECT_EQ(steps_.size(), 0U) << "dialogs did not open";
}

void TDialogs::ExpectFile(const QString& fileName, int filter) {
    Expect<QFileDialog>([=](QFileDialog& dialog) {
        // As the user reads it, which may differ from what the dialog keeps.
        dialog.selectNameFilter(dialog.findChild<QComboBox*>("fileTypeCombo")->itemText(filter));
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(fileName);
        QDialog& closable = dialog;
        fileName.isEmpty() ? closable.reject() : closable.accept();
    });
}

bool TDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShowToParent || !(watched->inherits("TForm") || watched->inherits("QFileDialog")))
        return false;
    // Queued, so that it comes after the form's activation.
    if (auto* dialog = static_cast<QWidget*>(watched); dialog->isModal())
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { RunStep(*dialog); }, Qt::QueuedConnection);
    return false;
}

void TDialogs::RunStep(QWidget& dialog) {
    const auto unblock = qScopeGuard([&] {
        EXPECT_FALSE(dialog.isVisible()) << dialog.metaObject()->className() << " is left open";
        dialog.hide();
    });
    if (steps_.empty())
        return;
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    user::Open(dialog);
    step(dialog);
}
