#include "platform/ui/grid/GridScrollBar.h"

#include <QWheelEvent>

TGridScrollBar::TGridScrollBar(Qt::Orientation orientation, THandler handler)
    : QScrollBar(orientation), handler_(std::move(handler)) {
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QScrollBar::actionTriggered, this, &TGridScrollBar::Report);
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        const int dropped = sliderPosition();
        setValue(position_);
        handler_(TScrollCode::ThumbPosition, dropped);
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
            handler_(TScrollCode::ThumbTrack, wanted);
        return;
    }
    // Qt adopts the slider position once this returns: it must be the grid's, also when the grid refuses or throws.
    setValue(position_);
    switch (action) {
    case SliderSingleStepSub:
        return handler_(TScrollCode::LineUp, wanted);
    case SliderSingleStepAdd:
        return handler_(TScrollCode::LineDown, wanted);
    case SliderPageStepSub:
        return handler_(TScrollCode::PageUp, wanted);
    case SliderPageStepAdd:
        return handler_(TScrollCode::PageDown, wanted);
    case SliderToMinimum:
        return handler_(TScrollCode::Top, wanted);
    case SliderToMaximum:
        return handler_(TScrollCode::Bottom, wanted);
    default:
        return handler_(TScrollCode::ThumbPosition, wanted);
    }
}
