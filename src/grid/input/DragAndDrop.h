// Drags from a grid to other controls of the program, and onto it. A drag carries no data: whoever takes it asks the
// source for its selection.
#pragma once

#include <QObject>

namespace grid {

class TCustomDataGrid;

class TDragAndDrop : public QObject {
public:
    explicit TDragAndDrop(TCustomDataGrid& grid);

    // Returns when the mouse button has been released.
    void Start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCustomDataGrid& grid_;
};

}  // namespace grid
