// The values that a grid's columns and titles use where they have none of their own.
#pragma once

#include <optional>

#include "grid/columns/ColumnTypes.h"

namespace grid {

class TCustomDataGrid;

class TColumnTitleDefValues {
public:
    explicit TColumnTitleDefValues(TCustomDataGrid* grid) : grid_(grid) {}
    Q_DISABLE_COPY_MOVE(TColumnTitleDefValues)

    void Assign(const TColumnTitleDefValues& source);

    // Until set: centred under multi-level titles, else left.
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment);
    // Until set: the grid's FixedColor.
    TColor Color() const;
    void SetColor(TColor color);
    bool EndEllipsis() const { return endEllipsis_; }
    void SetEndEllipsis(bool ellipsis);
    TTextOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTextOrientation orientation);
    bool TitleButton() const { return titleButton_; }
    void SetTitleButton(bool button) { titleButton_ = button; }
    bool ToolTips() const { return toolTips_; }
    void SetToolTips(bool toolTips) { toolTips_ = toolTips; }

private:
    TCustomDataGrid* grid_;
    std::optional<TAlignment> alignment_;
    std::optional<TColor> color_;
    TTextOrientation orientation_ = tohHorizontal;
    bool endEllipsis_ = false;
    bool titleButton_ = false;
    bool toolTips_ = false;
};

class TColumnDefValues {
public:
    // Without a grid these are the defaults of a column that belongs to none.
    explicit TColumnDefValues(TCustomDataGrid* grid = nullptr) : grid_(grid), title_(grid) {}
    Q_DISABLE_COPY_MOVE(TColumnDefValues)

    void Assign(const TColumnDefValues& source);

    TColumnTitleDefValues& Title() { return title_; }
    const TColumnTitleDefValues& Title() const { return title_; }

    bool AlwaysShowEditButton() const { return values_.alwaysShowEditButton; }
    void SetAlwaysShowEditButton(bool show);
    bool AutoDropDown() const { return values_.autoDropDown; }
    void SetAutoDropDown(bool automatic) { values_.autoDropDown = automatic; }
    bool DblClickNextVal() const { return values_.dblClickNextVal; }
    void SetDblClickNextVal(bool steps) { values_.dblClickNextVal = steps; }
    bool DropDownShowTitles() const { return values_.dropDownShowTitles; }
    void SetDropDownShowTitles(bool show) { values_.dropDownShowTitles = show; }
    bool DropDownSizing() const { return values_.dropDownSizing; }
    void SetDropDownSizing(bool sizing) { values_.dropDownSizing = sizing; }
    bool EndEllipsis() const { return values_.endEllipsis; }
    void SetEndEllipsis(bool ellipsis);
    bool ToolTips() const { return values_.toolTips; }
    void SetToolTips(bool toolTips) { values_.toolTips = toolTips; }

private:
    struct TValues {
        bool alwaysShowEditButton = false;
        bool autoDropDown = false;
        bool dblClickNextVal = false;
        bool dropDownShowTitles = false;
        bool dropDownSizing = false;
        bool endEllipsis = false;
        bool toolTips = false;
    };

    TCustomDataGrid* grid_;
    TColumnTitleDefValues title_;
    TValues values_;
};

}  // namespace grid
