#include "vela/VeChkBox.h"

#include <utility>

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "platform/ui/Drawing.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/buttons/Caption.h"
#include "vela/VeDrawing.h"

namespace vela {

namespace {

constexpr QSize InitialBoxSize(75, 14);
constexpr int CaptionLeft = 18;
constexpr int CaptionFlags = Qt::TextExpandTabs | Qt::TextShowMnemonic;

// In the order of TvelaCheckBoxType.
constexpr struct {
    const char* name;
    int side;
} Marks[] = {{"check", 11}, {"radio", 12}};
// In the order of TCheckBoxState.
constexpr const char* StateNames[] = {"unchecked", "checked", "grayed"};
// In the order of TvelaCheckAlign.
constexpr Qt::AlignmentFlag VerticalFlags[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

bool IsUndoKey(const QKeyEvent& event) {
    return event.keyCombination() == (Qt::CTRL | Qt::Key_Z) || event.keyCombination() == (Qt::ALT | Qt::Key_Backspace);
}

}  // namespace

TvelaCustomCheckBox::TvelaCustomCheckBox(QWidget* parent) : QWidget(parent) {
    resize(InitialBoxSize);
    setFocusPolicy(Qt::StrongFocus);
    // Repaints when the mouse comes and goes.
    setAttribute(Qt::WA_Hover);
    FollowParentFont();
    connect(&fontActive_, &TFont::OnChange, this, [this] { Restyle(ownFontActive_, true); });
}

void TvelaCustomCheckBox::SetState(TCheckBoxState state) {
    if (state == state_ || (style_ == btRadioButton && state == cbGrayed))
        return;
    state_ = state;
    update();
    if (style_ == btRadioButton && Checked() && parent()) {
        for (auto* other : parent()->findChildren<TvelaCustomCheckBox*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->style_ == btRadioButton)
                other->SetChecked(false);
        }
    }
    emit OnChange();
}

void TvelaCustomCheckBox::SetStyle(TvelaCheckBoxType style) {
    Restyle(style_, style);
    if (style == btRadioButton && state_ == cbGrayed)
        SetState(cbUnchecked);
}

void TvelaCustomCheckBox::SetCaption(const QString& caption) {
    Restyle(caption_, caption);
    releaseShortcut(shortcutId_);
    shortcutId_ = grabShortcut(QKeySequence::mnemonic(caption));
}

void TvelaCustomCheckBox::Toggle() {
    if (style_ == btRadioButton && Checked())
        return;
    undoState_ = state_;
    // A radio button would never get past the grayed state, which it refuses.
    if (allowGrayed_ && style_ == btCheckBox)
        SetState(state_ == cbUnchecked ? cbGrayed : state_ == cbGrayed ? cbChecked : cbUnchecked);
    else
        SetChecked(state_ == cbUnchecked);
}

void TvelaCustomCheckBox::Undo() {
    const QPointer exists(this);
    SetChecked(std::exchange(undoState_, state_) == cbChecked);
    if (exists)
        emit OnUndo();
}

QSize TvelaCustomCheckBox::sizeHint() const {
    QSize text = fontMetrics().size(CaptionFlags, caption_);
    if (alive_)
        text = text.expandedTo(QFontMetrics(fontActive_.ToQFont()).size(CaptionFlags, caption_));
    // One pixel more for the focus rectangle.
    return (text + QSize(CaptionLeft + 1, 0)).expandedTo({0, InitialBoxSize.height()});
}

void TvelaCustomCheckBox::FollowParentFont() {
    if (ownFontActive_ || testAttribute(Qt::WA_SetFont))
        return;
    const QSignalBlocker silence(fontActive_);
    fontActive_.SetQFont(font());
}

void TvelaCustomCheckBox::FocusAndToggle() {
    if (focusPolicy() & Qt::TabFocus)
        setFocus();
    Toggle();
}

bool TvelaCustomCheckBox::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        FocusAndToggle();
        return true;
    }
    // While the control has the keyboard, undo is its own and not the window's.
    if (event->type() == QEvent::ShortcutOverride && IsUndoKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FontChange)
        FollowParentFont();
    return QWidget::event(event);
}

void TvelaCustomCheckBox::DrawMark(QPainter& painter) const {
    const auto [name, side] = Marks[style_];
    const char* look = !isEnabled() ? "-disabled" : Highlighted() ? "-hot" : "";
    const QString picture = QString(":/vela/marks/%1-%2%3.svg").arg(name, StateNames[state_], look);
    const int top = vertAlign_ == baTop ? 1 : vertAlign_ == baCenter ? CenterVertically(rect(), side) : height() - side;
    painter.drawPixmap(0, top, SvgPixmap(picture, {side, side}, devicePixelRatioF()));
}

void TvelaCustomCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawMark(painter);

    if (Highlighted())
        painter.setFont(fontActive_.ToQFont());
    const QRect area = rect().adjusted(CaptionLeft, 0, -1, 0);
    const int flags = (ToQtAlignment(alignment_) | VerticalFlags[vertAlign_] | Qt::AlignAbsolute).toInt() |
                      CaptionFlags | (wordWrap_ ? Qt::TextWordWrap : 0);
    DrawCaption(painter, area, flags, caption_, Highlighted() ? fontActive_.Color() : font_.Color(), isEnabled());
    if (hasFocus() && !caption_.isEmpty())
        DrawFocusRect(painter, painter.boundingRect(area, flags, caption_).adjusted(-2, -1, 1, 1) & rect());
}

void TvelaCustomCheckBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FocusAndToggle();
    else
        QWidget::mousePressEvent(event);
}

void TvelaCustomCheckBox::keyPressEvent(QKeyEvent* event) {
    if (IsUndoKey(*event))
        Undo();
    else if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        Toggle();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace vela
