#include "support/GridUser.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "support/User.h"

void PrintTo(const TGridCoord& cell, std::ostream* out) {
    *out << "column " << cell.col << ", row " << cell.row;
}

void TGridUser::Open(QSize windowSize) {
    grid_.window()->resize(windowSize);
    user::Open(*grid_.window());
    grid_.setFocus();
}

void TGridUser::Press(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    user::Press(*grid_.viewport(), point, button, modifiers);
}

void TGridUser::Move(QPoint point) {
    user::Move(*grid_.viewport(), point);
}

void TGridUser::Release(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    user::Release(*grid_.viewport(), point, button, modifiers);
}

void TGridUser::Click(int col, int row, Qt::KeyboardModifiers modifiers) {
    const QPoint point = Middle(col, row);
    Press(point, Qt::LeftButton, modifiers);
    Release(point, Qt::LeftButton, modifiers);
}

void TGridUser::Drag(QPoint from, QPoint to, Qt::MouseButton button) {
    Press(from, button);
    Move(to);
    Release(to, button);
}

void TGridUser::Wheel(int angle) {
    const QPoint point = grid_.viewport()->rect().center();
    QWheelEvent event(point, grid_.viewport()->mapToGlobal(point), {}, {0, angle}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid_.viewport(), &event);
}

void TGridUser::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    user::Key(grid_, key, modifiers);
}

void TGridUser::Type(const QString& text) {
    user::Type(grid_, text);
}

QColor TGridUser::PixelAt(QPoint point) const {
    return grid_.viewport()->grab(QRect(point, QSize(1, 1))).toImage().pixelColor(0, 0);
}

TThumb TGridUser::Thumb() const {
    const QScrollBar& bar = *grid_.verticalScrollBar();
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    const auto rect = [&](QStyle::SubControl part) {
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    };
    const QRect groove = rect(QStyle::SC_ScrollBarGroove), slider = rect(QStyle::SC_ScrollBarSlider);
    const auto share = [&](int y) { return double(y - groove.top()) / groove.height(); };
    return {share(slider.top()), share(slider.bottom() + 1)};
}
