// Closes every message dialog of the vela library that opens during its life, and keeps the texts.
#pragma once

#include <functional>
#include <utility>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "vela/VeDialogs.h"

class TVelaMessages : public QObject {
public:
    TVelaMessages() { qApp->installEventFilter(this); }

    // The texts since the last call.
    QStringList Take() { return std::exchange(texts_, {}); }

    // What the user does with an open dialog.
    std::function<void(TForm&)> Answer = [](TForm& dialog) { dialog.Close(); };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* dialog = event->type() == QEvent::Show ? qobject_cast<vela::TMessageForm*>(watched) : nullptr) {
            texts_.append(dialog->findChild<QLabel*>("Message")->text());
            QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
        }
        return false;
    }

private:
    QStringList texts_;
};
