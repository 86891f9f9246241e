// The title of a column: its caption, its look and its sort marker. The column owns it.
#pragma once

#include <optional>

#include "grid/columns/ColumnTypes.h"
#include "grid/columns/DefaultedFont.h"

namespace grid {

class TColumn;
class TColumnTitleDefValues;

class TColumnTitle {
public:
    explicit TColumnTitle(TColumn& column);
    virtual ~TColumnTitle() = default;
    Q_DISABLE_COPY_MOVE(TColumnTitle)

    TColumn& Column() const { return column_; }
    virtual void Assign(const TColumnTitle& source);
    virtual void RestoreDefaults();
    TColumnProps AssignedProps() const;

    // Until set: the field's name for display. A default column hands its caption to the field.
    QString Caption() const;
    virtual void SetCaption(const QString& caption);
    // Until set: the grid's TitleFont.
    TFont* Font() const { return font_.Get(); }
    void SetFont(const TFont& font) { font_.Set(font); }

    // Until set: as in the grid's ColumnDefValues.
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment);
    TColor Color() const;
    void SetColor(TColor color);
    bool EndEllipsis() const;
    void SetEndEllipsis(bool ellipsis);
    TTextOrientation Orientation() const;
    void SetOrientation(TTextOrientation orientation);
    bool TitleButton() const;
    void SetTitleButton(bool button);
    bool ToolTips() const;
    void SetToolTips(bool toolTips) { own_.toolTips = toolTips; }

    QString Hint() const { return hint_; }
    void SetHint(const QString& hint) { hint_ = hint; }
    // A picture of the grid's TitleImages, shown in place of the caption; -1 for none.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    bool ShowsImage() const;

    TColumnSortMarker SortMarker() const { return sortMarker_; }
    // Keeps the sort indexes of all the grid's titles in step, except while the grid is loading.
    void SetSortMarker(TColumnSortMarker marker);
    // The place among the sort-marked columns, from 1; 0 for none.
    int SortIndex() const { return sortIndex_; }
    // Changes places with the column that holds this index; any other index is ignored.
    void SetSortIndex(int index);
    // What a click on the title does.
    void SetNextSortMarkerValue(bool keepMulti);
    // The room that the title keeps for its marker and number.
    int SortMarkerWidth() const;

private:
    struct TOwnValues {
        std::optional<TAlignment> alignment;
        std::optional<QString> caption;
        std::optional<TColor> color;
        std::optional<TTextOrientation> orientation;
        std::optional<bool> endEllipsis, titleButton, toolTips;
    };

    const TColumnTitleDefValues& Defaults() const;
    bool GridIsLoading() const;
    // The titles of the other columns of the same collection.
    QList<TColumnTitle*> Others() const;
    void ClearOtherMarkers();
    void Unmark();

    TColumn& column_;
    TOwnValues own_;
    TDefaultedFont font_;
    QString hint_;
    int imageIndex_ = -1;
    TColumnSortMarker sortMarker_ = smNone;
    int sortIndex_ = 0;
};

}  // namespace grid
