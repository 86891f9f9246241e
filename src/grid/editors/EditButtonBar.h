// The row of buttons at the end of the cell editor: the built-in one at the very edge, then the column's own.
#pragma once

#include <functional>
#include <vector>

#include "grid/columns/ColumnTypes.h"
#include "grid/editors/EditButtonControl.h"

namespace grid {

class TEditButtonBar : public QWidget {
    Q_OBJECT

public:
    // The column's buttons follow from 1.
    static constexpr int BuiltIn = 0;
    // Makes the control for a place in the row, as a child of the bar.
    using TFactory = std::function<TEditButtonControl*(int index)>;

    TEditButtonBar(QWidget& editor, TFactory factory);

    // Keeps the controls that are still needed, so that one that is held down goes on repeating.
    void Configure(TInplaceEditStyle style, const TGridEditButtons& buttons, bool flat, TColor background);
    // Fits the bar to the editor's size and reading direction.
    void Place();
    void SetActive(bool active);

    int Count() const { return int(controls_.size()); }
    TEditButtonControl& Control(int index) const { return *controls_.at(size_t(index)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Flat buttons have no edge to part them, so each of the column's has a line beside it.
    int SeparatorWidth(int index) const { return flat_ && index != BuiltIn ? 1 : 0; }

    TFactory factory_;
    std::vector<TEditButtonControl*> controls_;
    bool flat_ = false;
    bool active_ = false;
};

}  // namespace grid
