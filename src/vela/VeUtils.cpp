#include "vela/VeUtils.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/ui/Form.h"

namespace vela {

QString ReplaceAllText(QString text, const QString& oldText, const QString& newText) {
    return oldText.isEmpty() ? text : text.replace(oldText, newText, Qt::CaseInsensitive);
}

void SplitToStrings(const QString& text, const QString& delimiter, QStringList* list) {
    if (!list)
        return;
    list->append(text.split(delimiter));
    if (list->constLast().isEmpty())
        list->removeLast();
}

bool FileExists(const QString& fileName) {
    return QFileInfo(fileName).isFile();
}

QString ProgramFolder() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    return folder.endsWith('/') ? folder : folder + '/';
}

TForm* FindFormByName(const QString& name) {
    const QList<TForm*>& forms = AllForms();
    const auto found = std::find_if(forms.rbegin(), forms.rend(), [&](const TForm* form) {
        return name.compare(form->objectName(), Qt::CaseInsensitive) == 0;
    });
    return found == forms.rend() || name.isEmpty() ? nullptr : *found;
}

QObjectList ComponentsOf(const TForm& form) {
    QObjectList components = form.findChildren<QObject*>();
    components.removeIf([&](const QObject* component) { return GetParentForm(component) != &form; });
    return components;
}

bool IsLoading(const QObject& component) {
    const TForm* form = GetParentForm(&component);
    return form && form->IsLoading();
}

bool SetStrPropByName(QObject& object, const QString& name, const QString& text) {
    const TPublishedProp property = FindPublishedProp(object, name);
    return property.MetaType() == QMetaType::fromType<QString>() && property.Write(object, text);
}

bool SetObjectPropByName(QObject& object, const QString& name, const QVariant& value) {
    const TPublishedProp property = FindPublishedProp(object, name);
    // Left to itself, Qt would turn a list of one item into a text.
    const bool fits = property.IsValid() && (property.MetaType() == value.metaType() ||
                                             property.MetaType().flags().testFlag(QMetaType::PointerToQObject));
    return fits && property.Write(object, value);
}

}  // namespace vela
