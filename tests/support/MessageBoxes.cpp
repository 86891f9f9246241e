#include "support/MessageBoxes.h"

#include <utility>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

TMessageBoxes::TMessageBoxes(QMessageBox::StandardButton answer) : answer_(answer) {
    qApp->installEventFilter(this);
}

QStringList TMessageBoxes::Take() {
    return std::exchange(texts_, {});
}

bool TMessageBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto* box = event->type() == QEvent::ShowToParent ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (!box)
        return false;
    if (answer_ == Unexpected)
        ADD_FAILURE() << "Unexpected message box: " << box->text().toStdString();
    texts_.append(box->text());
    QAbstractButton* button = box->button(answer_) ? box->button(answer_) : box->buttons().constLast();
    QTimer::singleShot(0, button, &QAbstractButton::click);
    return true;
}
