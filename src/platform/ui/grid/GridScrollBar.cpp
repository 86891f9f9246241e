#include "platform/ui/grid/GridScrollBar.h"

#include <QWheelEvent>

#include "platform/core/Exception.h"
#include "platform/ui/Application.h"

TGridScrollBar::TGridScrollBar(Qt::Orientation orientation, THandler handler)
    : QScrollBar(orientation), handler_(std::move(handler)) {
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QScrollBar::actionTriggered, this, &TGridScrollBar::Report);
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        const int dropped = sliderPosition();
        setValue(position_);
        Send(TScrollCode::ThumbPosition, dropped);
    });
}

void TGridScrollBar::SetPlace(int first, int last, int page, int position) {
    position_ = position;
    setRange(first, last);
    setPageStep(page);
    if (!isSliderDown())
        setValue(position);
}

void TGridScrollBar::wheelEvent(QWheelEvent* event) {
    if (orientation() == Qt::Vertical)
        event->ignore();
    else
        QScrollBar::wheelEvent(event);
}

void TGridScrollBar::Report(int action) {
    const int wanted = sliderPosition();
    if (isSliderDown()) {
        if (reportsDragging_)
            Send(TScrollCode::ThumbTrack, wanted);
        return;
    }
    // Qt adopts the slider position once this returns: it must be the grid's, also when the grid refuses or throws.
    setValue(position_);
    switch (action) {
    case SliderSingleStepSub:
        return Send(TScrollCode::LineUp, wanted);
    case SliderSingleStepAdd:
        return Send(TScrollCode::LineDown, wanted);
    case SliderPageStepSub:
        return Send(TScrollCode::PageUp, wanted);
    case SliderPageStepAdd:
        return Send(TScrollCode::PageDown, wanted);
    case SliderToMinimum:
        return Send(TScrollCode::Top, wanted);
    case SliderToMaximum:
        return Send(TScrollCode::Bottom, wanted);
    default:
        return Send(TScrollCode::ThumbPosition, wanted);
    }
}

void TGridScrollBar::Send(TScrollCode code, int position) {
    try {
        handler_(code, position);
    } catch (const Exception&) {
        // The message box will swallow the release, and a bar that stays pressed repeats what has failed for ever.
        QMetaObject::invokeMethod(this, &TGridScrollBar::LetGo, Qt::QueuedConnection);
        Application().HandleExceptionLater();
    }
}

void TGridScrollBar::LetGo() {
    QMouseEvent release(QEvent::MouseButtonRelease, {}, mapToGlobal(QPointF()), Qt::LeftButton, {}, {});
    mouseReleaseEvent(&release);
}
