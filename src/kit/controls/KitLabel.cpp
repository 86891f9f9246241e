#include "kit/controls/KitLabel.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "platform/ui/Drawing.h"

namespace kit {

namespace {

// Left and right of the text.
constexpr int Inset = 1;
// The line that a wrapping label asks its layout for, in characters.
constexpr int ComfortableLine = 40;

}  // namespace

TKitCustomLabel::TKitCustomLabel(QWidget* parent) : TKitGraphicControl(parent, taLeftJustify) {
    resize(65, 17);
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (showFocus_)
            update();
    });
}

TColor TKitCustomLabel::Color() const {
    return color_.value_or(TColor(palette().color(backgroundRole())));
}

void TKitCustomLabel::SetFocusControl(QWidget* control) {
    focusControl_ = control;
    UpdateAccelerator();
    update();
}

void TKitCustomLabel::SetShowAccelChar(bool show) {
    Change(showAccelChar_, show);
    UpdateAccelerator();
}

QSize TKitCustomLabel::sizeHint() const {
    return Measure(ComfortableLine * fontMetrics().averageCharWidth());
}

void TKitCustomLabel::AppearanceChanged() {
    if (autoSize_) {
        QRect bounds(pos(), Measure(width()));
        if (TextFlags() & Qt::AlignRight)
            bounds.moveRight(geometry().right());
        setGeometry(bounds);
    }
    TKitGraphicControl::AppearanceChanged();
}

QKeySequence TKitCustomLabel::AcceleratorKey() const {
    return showAccelChar_ && focusControl_ ? TKitGraphicControl::AcceleratorKey() : QKeySequence();
}

void TKitCustomLabel::Accelerate() {
    if (focusControl_ && focusControl_->isEnabled() && focusControl_->isVisible())
        focusControl_->setFocus(Qt::ShortcutFocusReason);
}

void TKitCustomLabel::Released(bool inside) {
    if (inside)
        emit OnClick();
}

void TKitCustomLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!Transparent())
        painter.fillRect(rect(), Color().ToQColor());

    const QSize needed = Measure(width());
    const int spare = height() - needed.height();
    const int top = layout_ == tlTop ? 0 : layout_ == tlBottom ? spare : spare / 2;
    const QRect area = rect().adjusted(Inset, top, -Inset, 0);
    const int flags = LabelFlags() | Qt::TextDontClip;
    if (const QPoint offset = ShadowOffset(); !offset.isNull()) {
        painter.setPen((isEnabled() ? shadowColor_ : clBtnHighlight).ToQColor());
        painter.drawText(area.translated(offset), flags, GetLabelText());
    }
    painter.setPen((isEnabled() ? GetDefaultFontColor() : clGrayText).ToQColor());
    painter.drawText(area, flags, GetLabelText());

    if (showFocus_ && focusControl_ && focusControl_->hasFocus()) {
        const auto alignment = ToQtAlignment(Alignment()) | Qt::AlignTop;
        DrawFocusRect(painter, QStyle::alignedRect(layoutDirection(), alignment, needed, rect().translated(0, top)));
    }
}

void TKitCustomLabel::mouseDoubleClickEvent(QMouseEvent*) {
    emit OnDblClick();
}

int TKitCustomLabel::LabelFlags() const {
    return TextFlags() | Qt::TextExpandTabs | (showAccelChar_ ? Qt::TextShowMnemonic : 0);
}

QSize TKitCustomLabel::Measure(int width) const {
    QString text = GetLabelText();
    if (text.isEmpty() || (showAccelChar_ && text == "&"))
        text = " ";
    const QRect room(0, 0, std::max(1, width - 2 * Inset), 0);
    return fontMetrics().boundingRect(room, LabelFlags() | Qt::TextDontClip, text).size() +
           QSize(2 * Inset, shadowSize_);
}

QPoint TKitCustomLabel::ShadowOffset() const {
    if (!isEnabled() && shadowSize_ == 0)
        return {1, 1};
    constexpr QPoint Directions[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    return Directions[shadowPos_] * int(shadowSize_);
}

}  // namespace kit
