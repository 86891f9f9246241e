#include "platform/ui/Application.h"

#include <QGridLayout>
#include <QLibraryInfo>
#include <QThread>

#include "platform/core/Exception.h"
#include "platform/ui/Form.h"
#include "platform/ui/OnScreen.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    if (translator_.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&translator_);
    // Left alone, this name falls to a much wider typeface.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

TForm* TApplication::MainForm() const {
    return qobject_cast<TForm*>(mainForm_);
}

void TApplication::SetMainForm(TForm* form) {
    mainForm_ = form;
}

namespace {

// A short message makes a box narrower than its caption, which the window manager then shortens to "Morv...": the box
// is kept wide enough for the caption beside the frame's icon and buttons.
void KeepCaptionWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int frameButtons = 6 * metrics.height();
    grid->addItem(new QSpacerItem(metrics.horizontalAdvance(box.windowTitle()) + frameButtons, 0), grid->rowCount(), 0,
                  1, grid->columnCount());
}

}  // namespace

QMessageBox::StandardButton TApplication::MessageBox(const QString& text, QMessageBox::Icon icon,
                                                     QMessageBox::StandardButtons buttons, const QString& caption) {
    // On the heap, because the window beneath may be destroyed while the box is open and take the box with it.
    QWidget* parent = activeModalWidget() ? activeModalWidget() : activeWindow();
    const QPointer box = new QMessageBox(icon, caption.isEmpty() ? title_ : caption, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    KeepCaptionWhole(*box);
    const int answer = box->exec();
    delete box;
    return QMessageBox::StandardButton(answer);
}

void TApplication::HandleException(const std::exception& exception) {
    const QString message = QString::fromUtf8(exception.what());
    // A timer that throws goes on firing while its first failure is being shown.
    if (dynamic_cast<const EAbort*>(&exception) || failuresOnScreen_.contains(message))
        return;
    failuresOnScreen_.append(message);
    MessageBox(message, QMessageBox::Critical);
    failuresOnScreen_.removeOne(message);
}

void TApplication::HandleExceptionLater() {
    const auto report = [this, failure = std::current_exception()] {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& exception) {
            HandleException(exception);
        }
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Every dialog is fitted to its screen once it has taken its size and place, before the desktop shows it.
    const bool dialogShows = event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType() &&
                             static_cast<QWidget*>(receiver)->windowType() == Qt::Dialog;
    if (!dialogShows)
        return Deliver(*event, [&] { return QApplication::notify(receiver, event); });
    const QPointer dialog = static_cast<QWidget*>(receiver);
    const bool handled = Deliver(*event, [&] { return QApplication::notify(receiver, event); });
    if (dialog && dialog->isVisible())
        FitOnScreen(*dialog);
    return handled;
}

void TApplication::EventFailed(const std::exception& exception, bool painting) {
    if (QThread::currentThread() != thread())
        throw;
    if (!painting)
        return HandleException(exception);
    // No box can open in the middle of painting. And closing one paints again, which would bring it back for ever.
    if (const QString message = QString::fromUtf8(exception.what()); !paintFailures_.contains(message)) {
        paintFailures_.append(message);
        HandleExceptionLater();
    }
}

TApplication& Application() {
    Q_ASSERT(qobject_cast<TApplication*>(QCoreApplication::instance()));
    return *static_cast<TApplication*>(QCoreApplication::instance());
}
