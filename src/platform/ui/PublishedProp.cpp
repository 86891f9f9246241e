#include "platform/ui/PublishedProp.h"

#include <algorithm>
#include <type_traits>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/core/Reflection.h"

struct TPublishedProp::TStandIn {
    const QMetaObject& type;
    const char* name;
    QMetaType metaType;
    QVariant (*read)(const QObject& object);
    void (*write)(QObject& object, const QVariant& value);
};

namespace {

template <class TControl>
const TControl& StandInOf(const QObject& object) {
    return static_cast<const TControl&>(object);
}

template <class TControl>
TControl& StandInOf(QObject& object) {
    return static_cast<TControl&>(object);
}

// A control keeps the short part as its tip and the long part as its status text.
QVariant HintOf(const QObject& object) {
    const QWidget& control = StandInOf<QWidget>(object);
    const QString tip = control.toolTip();
    const QString status = control.statusTip();
    return status.isEmpty() || status == tip ? tip : tip + '|' + status;
}

void SetTips(auto& control, const QString& hint) {
    control.setToolTip(GetShortHint(hint));
    control.setStatusTip(GetLongHint(hint));
}

void SetHintOf(QObject& object, const QVariant& value) {
    SetTips(StandInOf<QWidget>(object), value.toString());
}

// An action's tip falls back to its text, which is no hint: the hint is kept with the action.
constexpr char ActionHint[] = "Hint";

QVariant ActionHintOf(const QObject& object) {
    return object.property(ActionHint).toString();
}

// The tips that the program gave an action stay until it is given a hint of its own.
void SetActionHintOf(QObject& object, const QVariant& value) {
    const QString hint = value.toString();
    if (hint == ActionHintOf(object).toString())
        return;
    object.setProperty(ActionHint, hint);
    SetTips(StandInOf<QAction>(object), hint);
}

template <class TList>
QVariant ItemsOf(const QObject& object) {
    const TList& list = StandInOf<TList>(object);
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
void SetItemsOf(QObject& object, const QVariant& value) {
    TList& list = StandInOf<TList>(object);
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
    const QString text = StandInOf<TEdit>(object).toPlainText();
    return text.isEmpty() ? QStringList() : text.split('\n');
}

template <class TEdit>
void SetLinesOf(QObject& object, const QVariant& value) {
    StandInOf<TEdit>(object).setPlainText(value.toStringList().join('\n'));
}

const QMetaType StandInText = QMetaType::fromType<QString>();
const QMetaType StandInList = QMetaType::fromType<QStringList>();

const TPublishedProp::TStandIn StandIns[] = {
    {QAction::staticMetaObject, "Hint", StandInText, ActionHintOf, SetActionHintOf},
    {QWidget::staticMetaObject, "Hint", StandInText, HintOf, SetHintOf},
    {QComboBox::staticMetaObject, "Items", StandInList, ItemsOf<QComboBox>, SetItemsOf<QComboBox>},
    {QListWidget::staticMetaObject, "Items", StandInList, ItemsOf<QListWidget>, SetItemsOf<QListWidget>},
    {QPlainTextEdit::staticMetaObject, "Lines", StandInList, LinesOf<QPlainTextEdit>, SetLinesOf<QPlainTextEdit>},
    {QTextEdit::staticMetaObject, "Lines", StandInList, LinesOf<QTextEdit>, SetLinesOf<QTextEdit>},
};

constexpr const char* CaptionName = "Caption";

}  // namespace

QString GetShortHint(const QString& hint) {
    return hint.section('|', 0, 0);
}

QString GetLongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.sliced(bar + 1);
}

QString TPublishedProp::Name() const {
    return standIn_ ? standIn_->name : name_ ? name_ : property_.name();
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
        if (object.metaObject()->inherits(&standIn.type) &&
            name.compare(QLatin1String(standIn.name), Qt::CaseInsensitive) == 0)
            return TPublishedProp(standIn);
    }
    if (name.compare(QLatin1String(CaptionName), Qt::CaseInsensitive) != 0)
        return {};
    const QMetaProperty text = FindProperty(object, u"text");
    const QMetaProperty caption = text.isValid() ? text : FindProperty(object, u"title");
    return caption.isValid() ? TPublishedProp(caption, CaptionName) : TPublishedProp();
}
