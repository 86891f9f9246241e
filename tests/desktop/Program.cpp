#include "desktop/Program.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "app/MainMenus.h"

namespace {

// The items to click, from the one in the menu bar down to the action itself.
QList<QAction*> PathTo(const QAction& action, const QWidget& menu) {
    for (QAction* item : menu.actions()) {
        if (item == &action)
            return {item};
        if (const auto path = item->menu() ? PathTo(action, *item->menu()) : QList<QAction*>(); !path.isEmpty())
            return QList{item} + path;
    }
    return {};
}

bool ContainsId(const QList<TWindow>& windows, const TWindow& window) {
    return std::ranges::count(windows, window.Id, &TWindow::Id) > 0;
}

// In hundredths of a second, spent in the program's own code.
int ProcessorTime(const QProcess& process) {
    QFile file(QString("/proc/%1/stat").arg(process.processId()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(13).toInt() : 0;
}

}  // namespace

TProgram::TProgram(TDesktop& desktop) : desktop_(desktop) {
    Install();
}

void TProgram::Install() const {
    desktop_.Run(CMAKE_PROGRAM, {"--install", BUILD_DIR, "--prefix", folder_.path()});
}

void TProgram::Start(const QStringList& environment) {
    const QString scale = environment.filter(QRegularExpression("^QT_SCALE_FACTOR=")).value(0).section('=', 1);
    scale_ = scale.isEmpty() ? 1 : scale.toInt();
    process_ = &desktop_.Start(File("morvandel"), {}, folder_.path(), environment);
    WaitUntil("the main window opens", [&] {
        mainWindow_ = VisibleWindows().value(0);
        return !mainWindow_.Id.isEmpty();
    });
    AwaitSquares("[0-4]{32}");
    AwaitMainWindow();
}

int TProgram::Exit() {
    AwaitMainWindow();
    desktop_.Keys({"alt+x"});
    WaitUntil("the program ends", [&] { return process_->state() == QProcess::NotRunning; });
    return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
}

void TProgram::AwaitMainWindow() {
    WaitUntil("the main window has the keyboard", [&] {
        const TWindow active = desktop_.ActiveWindow();
        if (active.Id != mainWindow_.Id)
            return false;
        mainWindow_ = active;
        return true;
    });
}

TWindow TProgram::AwaitDialog(const QString& title) const {
    TWindow dialog;
    WaitUntil("the dialog \"" + title + "\" has the keyboard", [&] {
        dialog = desktop_.ActiveWindow();
        return dialog.Id != mainWindow_.Id && !dialog.Id.isEmpty() && desktop_.Title(dialog) == title;
    });
    return dialog;
}

// A copy of the menus tells where the items are. Its font may be another, so only proportions are taken from it.
void TProgram::Choose(TActionId action) const {
    const TMainActions actions(nullptr);
    const std::unique_ptr<QMenuBar> bar(CreateMainMenu(actions));
    const QList<QAction*> path = PathTo(actions[action], *bar);
    if (path.isEmpty())
        throw std::runtime_error("No menu has " + actions[action].objectName().toStdString());

    desktop_.Click(mainWindow_.Rect.topLeft() + QPoint(15, 8));
    TWindow popup = AwaitPopup({mainWindow_});
    for (auto steps = bar->actions().indexOf(path.first()); steps > 0; --steps) {
        desktop_.Keys({"Right"});
        popup = AwaitPopup({mainWindow_, popup});
    }
    QList<TWindow> open = {mainWindow_};
    for (qsizetype level = 1; level < path.size(); ++level) {
        const QMenu& menu = *path[level - 1]->menu();
        const int y = menu.actionGeometry(path[level]).center().y() * popup.Rect.height() / menu.sizeHint().height();
        desktop_.Click({popup.Rect.center().x(), popup.Rect.top() + y});
        open << popup;
        if (path[level]->menu())
            popup = AwaitPopup(open);
    }
    WaitUntil("the menu closes", [&] { return !ContainsId(VisibleWindows(), popup); });
}

TWindow TProgram::AwaitPopup(const QList<TWindow>& open) const {
    TWindow popup;
    WaitUntil("a menu opens", [&] {
        for (const TWindow& window : VisibleWindows()) {
            if (!ContainsId(open, window))
                popup = window;
        }
        return !popup.Id.isEmpty();
    });
    return popup;
}

void TProgram::Play(const QString& move) const {
    const TBoardOnScreen board = Board();
    desktop_.Drag(board.Middle(move.first(2)), board.Middle(move.last(2)));
}

QString TProgram::AwaitSquares(const QString& pattern) const {
    const QRegularExpression wanted(QRegularExpression::anchoredPattern(pattern));
    QString squares;
    WaitUntil("the board shows " + pattern, [&] { return wanted.match(squares = Board().Squares()).hasMatch(); });
    return squares;
}

void TProgram::AwaitThinking() const {
    const int enough = ProcessorTime(*process_) + 30;
    WaitUntil("the engine thinks", [&] { return ProcessorTime(*process_) >= enough; });
}
