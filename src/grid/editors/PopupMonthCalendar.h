// The drop-down window of a date cell: one month under a title with the buttons for its neighbours.
#pragma once

#include <QDate>
#include <QWidget>

#include "grid/editors/DropDownWindow.h"
#include "platform/ui/Font.h"

namespace grid {

class TPopupMonthCalendar : public QWidget {
    Q_OBJECT

public:
    TPopupMonthCalendar(QWidget& parent, TDropDownOwner& owner);

    QDate Date() const { return date_; }
    // A date that is invalid or outside the years 1 to 9999 is ignored.
    void SetDate(QDate date);
    void SetLook(TColor color, const TFont& font);

    // Of a day on the page, which also shows the ends of the neighbouring months; empty for any other.
    QRect DayRect(QDate day) const;
    // The button that goes one month back (-1) or on (1).
    QRect MonthButtonRect(int step) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSize CellSize() const;
    // Row 0 is the title, row 1 holds the days of the week, and six weeks follow.
    QRect CellRect(int column, int row) const;
    QDate FirstDayOnPage() const;
    // Invalid where there is no day.
    QDate DayAt(QPoint point) const;
    void PaintHeadings(QPainter& painter) const;
    void PaintDays(QPainter& painter) const;

    TDropDownOwner& owner_;
    QDate date_ = QDate::currentDate();
    // The day under the held mouse. It becomes the date only on release, so that the page stays meanwhile.
    QDate heldDay_;
    TColor color_ = clWindow;
    TFont font_;
    TWheelNotches wheel_;
};

}  // namespace grid
