#include "board/pvxPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/Drawing.h"

namespace {

constexpr int SunkenEdgeWidth = 2;

}  // namespace

TPVXCustomPanel::TPVXCustomPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(185, 41);
    AdjustClientRect();
    connect(&font_, &TFont::OnChange, this, qOverload<>(&QWidget::update));
}

void TPVXCustomPanel::Paint(QPainter& painter) {
    QRect inside = rect();
    painter.fillRect(inside, color_.ToQColor());
    if (borderStyle_ == bsSingle) {
        Frame3D(painter, inside, clBtnShadow, clBtnHighlight);
        Frame3D(painter, inside, cl3DDkShadow, cl3DLight);
    }
    DrawBevel(painter, inside, bevelOuter_);
    inside.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(painter, inside, bevelInner_);

    painter.setFont(font_.ToQFont());
    painter.setPen(font_.Color().ToQColor());
    painter.drawText(inside, ToQtAlignment(alignment_) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs,
                     caption_);
}

void TPVXCustomPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Lets Paint ask which part is wanted.
    painter.setClipRegion(event->region());
    Paint(painter);
}

void TPVXCustomPanel::mousePressEvent(QMouseEvent* event) {
    emit OnMouseDown(event->button(), event->modifiers(), event->pos());
}

void TPVXCustomPanel::mouseMoveEvent(QMouseEvent* event) {
    emit OnMouseMove(event->modifiers(), event->pos());
}

void TPVXCustomPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        emit OnClick();
    }
    emit OnMouseUp(event->button(), event->modifiers(), event->pos());
}

void TPVXCustomPanel::AdjustClientRect() {
    const int bevels = (bevelOuter_ != bvNone) + (bevelInner_ != bvNone);
    const int inset = (borderStyle_ == bsSingle ? SunkenEdgeWidth : 0) + borderWidth_ + bevels * bevelWidth_;
    setContentsMargins(inset, inset, inset, inset);
}

void TPVXCustomPanel::DrawBevel(QPainter& painter, QRect& rect, TBevelCut bevel) const {
    if (bevel == bvLowered) {
        Frame3D(painter, rect, shadowColor_, highLightColor_, bevelWidth_);
    } else if (bevel != bvNone) {
        Frame3D(painter, rect, highLightColor_, shadowColor_, bevelWidth_);
    }
}
