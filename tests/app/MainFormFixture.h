// The main window in a folder of its own, started as the program starts it, but with no animation to wait for.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "app/MainFrm.h"

class TMainFormFixture : public testing::Test {
protected:
    // Closes the window if there is one, opens a new one and waits until it has applied its settings.
    void Start();
    void WriteSettings(const QByteArray& text) const;
    QString Setting(const QString& section, const QString& key) const;

    void Execute(std::initializer_list<TActionId> actions);
    // Runs the action; `work` is done on the dialog that it opens, which is then closed with that result.
    void ExecuteDialog(TActionId action, const std::function<void()>& work, TModalResult result = mrOk);
    bool Enabled(TActionId action) const { return form->Actions[action].isEnabled(); }
    bool Checked(TActionId action) const { return form->Actions.Checked(action); }

    QPoint Middle(int cell) const;
    void Click(const char* square, int times = 1);
    // Drags each of the moves, such as "c3-d4 f6-e5 d4:f6".
    void Play(const QString& moves);
    // Hurries the computer until the game has that many half-moves.
    void AwaitHalfMoves(int count);

    // A line for each row. A half-move that is undone stands in brackets, and a mark follows its move after "!".
    QStringList Journal();

    QTemporaryDir directory;
    TProgramFolder folder{directory.path()};
    std::optional<TMainForm> form;
};
