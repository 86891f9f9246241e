#include "platform/ui/PublishedProp.h"

#include <algorithm>
#include <type_traits>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/core/Reflection.h"
#include "platform/ui/Form.h"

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

// A component's number for its owner's use; nothing in the program reads it.
constexpr char Tag[] = "Tag";

QVariant TagOf(const QObject& object) {
    return object.property(Tag).toInt();
}

void SetTagOf(QObject& object, const QVariant& value) {
    object.setProperty(Tag, value.toInt() == 0 ? QVariant() : value);
}

// Kept where the help looks for it; 0 is no topic.
constexpr char HelpContext[] = "HelpContext";

QVariant HelpContextOf(const QObject& object) {
    return object.property(HelpContext).toInt();
}

void SetHelpContextOf(QObject& object, const QVariant& value) {
    object.setProperty(HelpContext, value.toInt() == 0 ? QVariant() : value);
}

// A control's own choice whether it shows its hint, kept with it. Until it makes one it follows its window's, as the
// data grid does.
constexpr char ShowHint[] = "ShowHint";

QVariant ShowHintOf(const QObject& object) {
    if (const QVariant own = object.property(ShowHint); own.isValid())
        return own.toBool();
    const TForm* form = GetParentForm(&object);
    return form && form->ShowHint();
}

void SetShowHintOf(QObject& object, const QVariant& value) {
    object.setProperty(ShowHint, value.toBool());
}

// The geometry is in the program's own units, whatever the screen's scale factor. A window is moved by its frame.
template <int Edge>
QVariant EdgeOf(const QObject& object) {
    const QWidget& control = StandInOf<QWidget>(object);
    const int edges[] = {control.x(), control.y(), control.width(), control.height()};
    return edges[Edge];
}

template <int Edge>
void SetEdgeOf(QObject& object, const QVariant& value) {
    QWidget& control = StandInOf<QWidget>(object);
    int edges[] = {control.x(), control.y(), control.width(), control.height()};
    edges[Edge] = value.toInt();
    Edge < 2 ? control.move(edges[0], edges[1]) : control.resize(edges[2], edges[3]);
}

// The parent's controls that take the focus, in the order in which Tab reaches them from the parent. Others, and
// windows, have no place among them.
QWidgetList TabSiblings(const QWidget& control) {
    QWidgetList siblings;
    QWidget* parent = control.isWindow() ? nullptr : control.parentWidget();
    for (QWidget* next = parent ? parent->nextInFocusChain() : parent; next != parent;
         next = next->nextInFocusChain()) {
        if (next->parentWidget() == parent && !next->isWindow() && next->focusPolicy() != Qt::NoFocus)
            siblings << next;
    }
    return siblings;
}

QVariant TabOrderOf(const QObject& object) {
    const QWidget& control = StandInOf<QWidget>(object);
    return int(TabSiblings(control).indexOf(&control));
}

// A place beyond the end is taken as the end. A control that had no place, as one that Tab passed by, reads -1: that
// leaves the order as it is.
void SetTabOrderOf(QObject& object, const QVariant& value) {
    QWidget& control = StandInOf<QWidget>(object);
    QWidgetList order = TabSiblings(control);
    if (value.toInt() < 0 || !order.removeOne(&control))
        return;
    order.insert(std::clamp(qsizetype(value.toInt()), qsizetype(0), order.size()), &control);
    // Qt orders only what takes the focus, and the order is a ring: the parent marks where it begins.
    QWidget& parent = *control.parentWidget();
    const Qt::FocusPolicy policy = parent.focusPolicy();
    parent.setFocusPolicy(Qt::TabFocus);
    order.prepend(&parent);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    parent.setFocusPolicy(policy);
}

QVariant TabStopOf(const QObject& object) {
    return (StandInOf<QWidget>(object).focusPolicy() & Qt::TabFocus) != 0;
}

// A control that Tab passes by can still take the focus by a click, if it could before.
void SetTabStopOf(QObject& object, const QVariant& value) {
    QWidget& control = StandInOf<QWidget>(object);
    const bool clicks = (control.focusPolicy() & Qt::ClickFocus) != 0;
    if (value.toBool())
        control.setFocusPolicy(clicks ? Qt::FocusPolicy(control.focusPolicy() | Qt::StrongFocus) : Qt::TabFocus);
    else
        control.setFocusPolicy(clicks ? Qt::ClickFocus : Qt::NoFocus);
}

const QMetaType StandInText = QMetaType::fromType<QString>();
const QMetaType StandInList = QMetaType::fromType<QStringList>();
const QMetaType StandInInteger = QMetaType::fromType<int>();
const QMetaType StandInBoolean = QMetaType::fromType<bool>();

const TPublishedProp::TStandIn StandIns[] = {
    {QAction::staticMetaObject, "Hint", StandInText, ActionHintOf, SetActionHintOf},
    {QWidget::staticMetaObject, "Hint", StandInText, HintOf, SetHintOf},
    {QComboBox::staticMetaObject, "Items", StandInList, ItemsOf<QComboBox>, SetItemsOf<QComboBox>},
    {QListWidget::staticMetaObject, "Items", StandInList, ItemsOf<QListWidget>, SetItemsOf<QListWidget>},
    {QPlainTextEdit::staticMetaObject, "Lines", StandInList, LinesOf<QPlainTextEdit>, SetLinesOf<QPlainTextEdit>},
    {QTextEdit::staticMetaObject, "Lines", StandInList, LinesOf<QTextEdit>, SetLinesOf<QTextEdit>},
    {QObject::staticMetaObject, Tag, StandInInteger, TagOf, SetTagOf},
    {QWidget::staticMetaObject, "Left", StandInInteger, EdgeOf<0>, SetEdgeOf<0>},
    {QWidget::staticMetaObject, "Top", StandInInteger, EdgeOf<1>, SetEdgeOf<1>},
    {QWidget::staticMetaObject, "Width", StandInInteger, EdgeOf<2>, SetEdgeOf<2>},
    {QWidget::staticMetaObject, "Height", StandInInteger, EdgeOf<3>, SetEdgeOf<3>},
    {QWidget::staticMetaObject, "TabOrder", StandInInteger, TabOrderOf, SetTabOrderOf},
    {QWidget::staticMetaObject, "TabStop", StandInBoolean, TabStopOf, SetTabStopOf},
    {QWidget::staticMetaObject, HelpContext, StandInInteger, HelpContextOf, SetHelpContextOf},
    {QWidget::staticMetaObject, ShowHint, StandInBoolean, ShowHintOf, SetShowHintOf},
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
    const QMetaProperty declared = FindProperty(object, name);
    for (const auto& standIn : StandIns) {
        // What Qt's class declares by that name, such as a widget's read-only "width", gives way.
        const bool byQt = declared.propertyIndex() < standIn.type.propertyCount();
        if (byQt && object.metaObject()->inherits(&standIn.type) &&
            name.compare(QLatin1String(standIn.name), Qt::CaseInsensitive) == 0)
            return TPublishedProp(standIn);
    }
    if (declared.isValid())
        return TPublishedProp(declared);
    if (name.compare(QLatin1String(CaptionName), Qt::CaseInsensitive) != 0)
        return {};
    const QMetaProperty text = FindProperty(object, u"text");
    const QMetaProperty caption = text.isValid() ? text : FindProperty(object, u"title");
    return caption.isValid() ? TPublishedProp(caption, CaptionName) : TPublishedProp();
}
