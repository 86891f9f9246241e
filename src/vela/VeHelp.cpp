#include "vela/VeHelp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace vela {

namespace {

constexpr char HelpContext[] = "HelpContext";
constexpr char HelpFile[] = "HelpFile";

QVariant Inherited(const QWidget* control, const char* name) {
    while (!control->property(name).isValid() && !control->isWindow())
        control = control->parentWidget();
    return control->property(name);
}

}  // namespace

void SetHelpContext(QWidget& control, int context) {
    control.setProperty(HelpContext, context == 0 ? QVariant() : context);
}

void SetHelpFile(QObject& owner, const QString& fileName) {
    owner.setProperty(HelpFile, fileName.isEmpty() ? QVariant() : fileName);
}

bool ShowHelp(const QWidget& control) {
    const QVariant context = Inherited(&control, HelpContext);
    if (!context.isValid())
        return false;
    const QVariant ownFile = Inherited(&control, HelpFile);
    if (const QFileInfo page((ownFile.isValid() ? ownFile : qApp->property(HelpFile)).toString()); page.isFile()) {
        QUrl topic = QUrl::fromLocalFile(page.absoluteFilePath());
        topic.setFragment(context.toString());
        QDesktopServices::openUrl(topic);
    }
    return true;
}

}  // namespace vela
