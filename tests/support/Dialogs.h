// Works modal dialogs, which hold up whoever shows them. Each step waits for the next dialog to open; a dialog that is
// not expected, or that a step leaves open, fails the test instead of blocking it. Message boxes are left alone.
#pragma once

#include <deque>
#include <functional>

#include <gtest/gtest.h>

#include "platform/ui/Form.h"

class TDialogs : public QObject {
public:
    TDialogs();
    // Fails the test when a dialog that was expected has not opened.
    ~TDialogs() override;

    // `work` has to close the dialog.
    template <class TDialog>
    void Expect(std::function<void(TDialog&)> work) {
        steps_.push_back([work](QWidget& opened) {
            auto* dialog = qobject_cast<TDialog*>(&opened);
            ASSERT_TRUE(dialog) << "Opened instead: " << opened.metaObject()->className();
            work(*dialog);
        });
    }
    // Closes it with that result after `work`.
    template <class TDialog>
    void Expect(
        TModalResult result, std::function<void(TDialog&)> work = [](TDialog&) {}) {
        Expect<TDialog>([=](TDialog& dialog) {
            work(dialog);
            dialog.SetModalResult(result);
        });
    }
    // A file dialog, which an empty name cancels. Its filters count from 0.
    void ExpectFile(const QString& fileName, int filter = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunStep(QWidget& dialog);

    std::deque<std::function<void(QWidget&)>> steps_;
};
