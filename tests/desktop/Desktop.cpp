#include "desktop/Desktop.h"

#include <csignal>
#include <exception>
#include <ranges>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

namespace {

constexpr int Patience = 60'000;
constexpr int PollInterval = 25;

QStringList MoveTo(QPoint point) {
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

void Require(bool holds, const QString& failure) {
    if (!holds)
        throw std::runtime_error(failure.toStdString());
}

}  // namespace

void WaitUntil(const QString& what, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(Patience);
    while (!condition()) {
        Require(!deadline.hasExpired(), "Waited in vain until " + what);
        QTest::qWait(PollInterval);
    }
}

TDesktop::TDesktop(QSize screen) {
    // Nothing of the developer's own desktop: neither its theme nor its sound server nor its notification area.
    environment_.insert("PATH", qEnvironmentVariable("PATH"));
    environment_.insert("HOME", home_.path());
    environment_.insert("XDG_RUNTIME_DIR", home_.path());
    environment_.insert("LANG", "C.UTF-8");
    environment_.insert("PULSE_SERVER", "none");
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // The server finds a free display and names it once it takes clients. A cursor would be in its pictures.
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    QProcess& server = Start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-dpi", "96", "-noreset", "-nocursor",
                                      "-nolisten", "tcp", "-fbdir", home_.path()});
    WaitUntil("the display is there", [&] { return server.canReadLine(); });
    environment_.insert("DISPLAY", ':' + QString(server.readLine().trimmed()));

    const QString started = home_.filePath("window-manager-started");
    Start("openbox", {"--sm-disable", "--startup", QString("touch '%1'").arg(started)});
    WaitUntil("the window manager runs", [&] { return QFile::exists(started); });
}

TDesktop::~TDesktop() {
    if (const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::uncaught_exceptions() > 0 || test->result()->Failed())
        Screen().save(QString(BUILD_DIR "/%1.png").arg(test->name()));
    for (QProcess& process : std::views::reverse(processes_)) {
        process.terminate();
        process.waitForFinished(Patience);
    }
}

void TDesktop::Prepare(QProcess& process) const {
    process.setProcessEnvironment(environment_);
    // So that a test which crashes or is killed leaves nothing running.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

QProcess& TDesktop::Start(const QString& program, const QStringList& arguments, const QString& folder,
                          const QStringList& environment) {
    QProcess& process = processes_.emplace_back();
    Prepare(process);
    QProcessEnvironment variables = environment_;
    for (const QString& entry : environment)
        variables.insert(entry.section('=', 0, 0), entry.section('=', 1));
    process.setProcessEnvironment(variables);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Require(process.waitForStarted(Patience), "Cannot start " + program);
    return process;
}

QString TDesktop::Run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    Prepare(process);
    process.start(program, arguments);
    Require(process.waitForFinished(Patience), program + ": " + process.errorString());
    return process.readAllStandardOutput().trimmed();
}

void TDesktop::StartNotificationArea() {
    const QProcess& area = Start("trayer", {"--edge", "bottom", "--align", "right", "--width", "10"});
    WaitUntil("the notification area is there", [&] { return !VisibleWindows(area).isEmpty(); });
}

void TDesktop::Click(QPoint point) const {
    Xdotool(MoveTo(point) << "click"
                          << "1");
}

void TDesktop::ClickWith(const QString& key, QPoint point) const {
    Xdotool(QStringList{"keydown", key} + MoveTo(point) + QStringList{"click", "1", "keyup", key});
}

void TDesktop::DoubleClick(QPoint point) const {
    Xdotool(MoveTo(point) + QStringList{"click", "--repeat", "2", "--delay", "20", "1"});
}

void TDesktop::Drag(QPoint from, QPoint to) const {
    Xdotool(MoveTo(from) + QStringList{"mousedown", "1"} + MoveTo(to) + QStringList{"mouseup", "1"});
}

void TDesktop::Keys(const QStringList& keys) const {
    Xdotool(QStringList{"key"} + keys);
}

void TDesktop::Type(const QString& text) const {
    Xdotool({"type", "--", text});
}

void TDesktop::SendToWindow(const QString& command, const TWindow& window) const {
    Xdotool({command, window.Id});
}

// The server keeps its screen in a file: a header of big-endian words, a colour table, and then the pixels.
QImage TDesktop::Screen() const {
    enum { Width = 4, Height = 5, BytesPerLine = 12 };
    QFile file(home_.filePath("Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dump = file.readAll();
    const auto word = [&](int index) { return qFromBigEndian<qint32>(dump.constData() + 4 * index); };
    const QByteArrayView pixels = QByteArrayView(dump).last(word(Height) * word(BytesPerLine));
    QImage screen(reinterpret_cast<const uchar*>(pixels.data()), word(Width), word(Height), word(BytesPerLine),
                  QImage::Format_RGB32);
    return screen.convertToFormat(QImage::Format_RGB888);
}

QList<TWindow> TDesktop::VisibleWindows(const QProcess& process) const {
    QList<TWindow> windows;
    const QString ids = Xdotool({"search", "--onlyvisible", "--pid", QString::number(process.processId())});
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
        if (const TWindow window = Describe(id); !window.Id.isEmpty())
            windows << window;
    }
    return windows;
}

TWindow TDesktop::ActiveWindow() const {
    const QString id = Xdotool({"getactivewindow"});
    return id.isEmpty() ? TWindow() : Describe(id);
}

QString TDesktop::Title(const TWindow& window) const {
    return Xdotool({"getwindowname", window.Id});
}

bool TDesktop::IsListed(const TWindow& window) const {
    const QString list = Run("xprop", {"-root", "_NET_CLIENT_LIST"});
    return list.split(QRegularExpression("[ ,]")).contains("0x" + QString::number(window.Id.toULong(), 16));
}

// Gives no window for one that has gone meanwhile.
TWindow TDesktop::Describe(const QString& id) const {
    static const QRegularExpression geometry(R"(X: +(-?\d+)\s.*?Y: +(-?\d+)\s.*Width: (\d+)\s+Height: (\d+))",
                                             QRegularExpression::DotMatchesEverythingOption);
    const auto match = geometry.match(Run("xwininfo", {"-id", id}));
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    return match.hasMatch() ? TWindow{id, QRect(number(1), number(2), number(3), number(4))} : TWindow();
}
