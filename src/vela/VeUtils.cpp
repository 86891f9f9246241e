#include "vela/VeUtils.h"

#include <algorithm>
#include <type_traits>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/core/Reflection.h"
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

struct TPublishedProp::TStandIn {
    const QMetaObject& type;
    const char* name;
    QMetaType metaType;
    QVariant (*read)(const QObject& object);
    void (*write)(QObject& object, const QVariant& value);
};

namespace {

template <class TControl>
const TControl& As(const QObject& object) {
    return static_cast<const TControl&>(object);
}

template <class TControl>
TControl& As(QObject& object) {
    return static_cast<TControl&>(object);
}

// Actions and widgets keep the short part as their tip and the long part for the status bar.
template <class TControl>
QVariant HintOf(const QObject& object) {
    const TControl& control = As<TControl>(object);
    const QString tip = control.toolTip();
    const QString status = control.statusTip();
    return status.isEmpty() || status == tip ? tip : tip + '|' + status;
}

template <class TControl>
void SetHint(QObject& object, const QVariant& value) {
    const QString hint = value.toString();
    As<TControl>(object).setToolTip(hint.section('|', 0, 0));
    As<TControl>(object).setStatusTip(hint.section('|', -1));
}

template <class TList>
QVariant ItemsOf(const QObject& object) {
    const TList& list = As<TList>(object);
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        if constexpr (std::is_same_v<TList, QComboBox>)
            items << list.itemText(i);
        else
            items << list.item(i)->text();
    }
    return items;
}

// The choice stays where it was, as far as the new items reach.
template <class TList>
void SetItems(QObject& object, const QVariant& value) {
    TList& list = As<TList>(object);
    const QStringList items = value.toStringList();
    if constexpr (std::is_same_v<TList, QComboBox>) {
        const int chosen = list.currentIndex();
        list.clear();
        list.addItems(items);
        list.setCurrentIndex(std::min(chosen, int(items.size()) - 1));
    } else {
        const int chosen = list.currentRow();
        list.clear();
        list.addItems(items);
        list.setCurrentRow(std::min(chosen, int(items.size()) - 1));
    }
}

template <class TEdit>
QVariant LinesOf(const QObject& object) {
    const QString text = As<TEdit>(object).toPlainText();
    return text.isEmpty() ? QStringList() : text.split('\n');
}

template <class TEdit>
void SetLines(QObject& object, const QVariant& value) {
    As<TEdit>(object).setPlainText(value.toStringList().join('\n'));
}

const QMetaType StringType = QMetaType::fromType<QString>();
const QMetaType ListType = QMetaType::fromType<QStringList>();

const TPublishedProp::TStandIn StandIns[] = {
    {QAction::staticMetaObject, "Hint", StringType, HintOf<QAction>, SetHint<QAction>},
    {QWidget::staticMetaObject, "Hint", StringType, HintOf<QWidget>, SetHint<QWidget>},
    {QComboBox::staticMetaObject, "Items", ListType, ItemsOf<QComboBox>, SetItems<QComboBox>},
    {QListWidget::staticMetaObject, "Items", ListType, ItemsOf<QListWidget>, SetItems<QListWidget>},
    {QPlainTextEdit::staticMetaObject, "Lines", ListType, LinesOf<QPlainTextEdit>, SetLines<QPlainTextEdit>},
    {QTextEdit::staticMetaObject, "Lines", ListType, LinesOf<QTextEdit>, SetLines<QTextEdit>},
};

}  // namespace

QString TPublishedProp::Name() const {
    return standIn_ ? standIn_->name : property_.name();
}

QMetaType TPublishedProp::MetaType() const {
    return standIn_ ? standIn_->metaType : property_.metaType();
}

QVariant TPublishedProp::Read(const QObject& object) const {
    if (!standIn_)
        return property_.read(&object);
    return object.metaObject()->inherits(&standIn_->type) ? standIn_->read(object) : QVariant();
}

bool TPublishedProp::Write(QObject& object, const QVariant& value) const {
    if (!standIn_)
        return property_.write(&object, value);
    if (!object.metaObject()->inherits(&standIn_->type) || value.metaType() != standIn_->metaType)
        return false;
    standIn_->write(object, value);
    return true;
}

TPublishedProp FindPublishedProp(const QObject& object, const QString& name) {
    if (const QMetaProperty property = FindProperty(object, name); property.isValid())
        return TPublishedProp(property);
    for (const auto& standIn : StandIns) {
        if (object.metaObject()->inherits(&standIn.type) && name.compare(standIn.name, Qt::CaseInsensitive) == 0)
            return TPublishedProp(standIn);
    }
    if (name.compare("Caption", Qt::CaseInsensitive) != 0)
        return {};
    const QMetaProperty text = FindProperty(object, u"text");
    return TPublishedProp(text.isValid() ? text : FindProperty(object, u"title"));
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
