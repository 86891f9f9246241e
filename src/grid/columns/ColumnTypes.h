// The enumerations of columns, titles and footers, and the description of a cell that its events may change.
#pragma once

#include <QFlags>
#include <QString>

#include "grid/editors/ButtonPainting.h"
#include "platform/core/Alignment.h"
#include "platform/ui/Font.h"
#include "platform/ui/grid/GridTypes.h"

class TField;

namespace grid {

enum TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone, cbsUpDown, cbsDropDown };
enum TColumnKind { ckPlain, ckPickList, ckLookupField, ckKeyPickList, ckKeyImageList, ckCheckbox };
enum TColumnSortMarker { smNone, smDown, smUp };
enum TTextOrientation { tohHorizontal, tohVertical };
enum TFooterValueType { fvtNon, fvtSum, fvtAvg, fvtCount, fvtFieldValue, fvtStaticText };
enum TInplaceEditStyle { iesSimple, iesEllipsis, iesPickList, iesDataList, iesDateCalendar, iesUpDown, iesDropDown };

// The properties of a column and its title that follow a default until they are set.
enum class TColumnProp {
    Color = 1 << 0,
    Width = 1 << 1,
    Font = 1 << 2,
    Alignment = 1 << 3,
    ReadOnly = 1 << 4,
    TitleColor = 1 << 5,
    TitleCaption = 1 << 6,
    TitleAlignment = 1 << 7,
    TitleFont = 1 << 8,
    TitleButton = 1 << 9,
    TitleEndEllipsis = 1 << 10,
    TitleToolTips = 1 << 11,
    TitleOrientation = 1 << 12,
    ImeMode = 1 << 13,
    ImeName = 1 << 14,
    WordWrap = 1 << 15,
    LookupDisplayFields = 1 << 16,
    Checkboxes = 1 << 17,
    AlwaysShowEditButton = 1 << 18,
    EndEllipsis = 1 << 19,
    AutoDropDown = 1 << 20,
    DblClickNextVal = 1 << 21,
    ToolTips = 1 << 22,
    DropDownSizing = 1 << 23,
    DropDownShowTitles = 1 << 24,
};
using TColumnProps = QFlags<TColumnProp>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TColumnProps)

// How one data cell is about to be drawn, edited or exported.
struct TColCellParams {
    TAlignment Alignment = taLeftJustify;
    TColor Background;
    TCheckBoxState CheckboxState = cbUnchecked;
    TFont Font;
    int ImageIndex = -1;
    bool ReadOnly = false;
    QString Text;
    TField* Field = nullptr;
    // The raw cell while it is painted, otherwise -1.
    int Col = -1;
    int Row = -1;
    TGridDrawState State;
};

// Stores a property's value; false when it held that value already.
template <class Member, class Value>
bool Store(Member& member, const Value& value) {
    if (member == value)
        return false;
    member = value;
    return true;
}

}  // namespace grid
