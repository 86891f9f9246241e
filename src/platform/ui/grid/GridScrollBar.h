// A grid's scroll bar. It only reports what the user does to it and leaves its position to the grid, so that the same
// bar can stand for rows, columns or the records of a data set.
#pragma once

#include <functional>

#include <QScrollBar>

#include "platform/ui/grid/GridTypes.h"

class TGridScrollBar : public QScrollBar {
public:
    using THandler = std::function<void(TScrollCode code, int position)>;

    TGridScrollBar(Qt::Orientation orientation, THandler handler);

    void SetPlace(int first, int last, int page, int position);
    // Without it a drag is reported only when the thumb is let go.
    void SetReportsDragging(bool reports) { reportsDragging_ = reports; }

protected:
    // The wheel belongs to the grid, also above the bar.
    void wheelEvent(QWheelEvent* event) override;

private:
    void Report(int action);
    void Send(TScrollCode code, int position);
    void LetGo();

    THandler handler_;
    int position_ = 0;
    bool reportsDragging_ = true;
};
