// One column of a data grid: the field that it shows, the look of its cells, its title, footers and buttons, and the
// lists that its editor offers. Most of the look follows a default, taken from the grid or the field, until it is set.
// The collection owns it. How its values are read and written is worked out in ColumnValues.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QStringList>

#include "grid/DataGridTypes.h"
#include "grid/columns/ColumnFooter.h"
#include "grid/columns/ColumnTitle.h"
#include "grid/editors/EditButtons.h"
#include "grid/editors/SpecRow.h"
#include "platform/data/Field.h"
#include "platform/ui/ImageList.h"

namespace grid {

class TColumnDefValues;
class TCustomDataGrid;
class TDataGridColumns;

using TGetColCellParamsEvent = std::function<void(TColumn& column, bool editMode, TColCellParams& params)>;
using TNotInListEvent = std::function<void(TColumn& column, const QString& newText, bool& recheckInList)>;
using TColCellUpdateDataEvent =
    std::function<void(TColumn& column, QString& text, QVariant& value, bool& useText, bool& handled)>;

class TColumn {
public:
    // Only for the collection; everybody else calls its Add.
    explicit TColumn(TDataGridColumns& collection);
    virtual ~TColumn();
    Q_DISABLE_COPY_MOVE(TColumn)

    TDataGridColumns& Collection() const { return collection_; }
    // Null for a collection that belongs to no grid.
    TCustomDataGrid* Grid() const;
    int Index() const;
    // A default column moves its field too.
    virtual void SetIndex(int index);
    QString DisplayName() const { return fieldName_.isEmpty() ? "TColumn" : fieldName_; }
    // False for the default columns that a grid makes from its data set's fields. These hand their alignment, read-only
    // state, width and caption on to the field.
    bool Stored() const { return stored_; }

    virtual void Assign(const TColumn& source);
    virtual void RestoreDefaults();
    TColumnProps AssignedProps() const;
    const TColumnDefValues& Defaults() const;
    virtual void Changed();

    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    // Looked up by name when it is first needed; null when the data set has no such field.
    TField* Field() const;
    virtual void SetField(TField* field);
    // The field that takes what is set on a default column; null while the grid's link is not active.
    TField* WriteThroughField() const;

    TColumnTitle& Title() const { return *title_; }
    TColumnFooter& Footer() const { return *footer_; }
    TColumnFooters& Footers() const { return *footers_; }
    // The footer of a footer row: Footer() for the rows that Footers() does not reach.
    TColumnFooter& UsedFooter(int row) const;
    QList<TColumnFooter*> AllFooters() const;
    TGridEditButtons& EditButtons() const { return *editButtons_; }
    TSpecRow& DropDownSpecRow() const { return *specRow_; }

    // Until set: room for the field's DisplayWidth in the column's font.
    int Width() const;
    // -1 is ignored.
    virtual void SetWidth(int width);
    // 0 is no limit.
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int width);
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int width);
    int LimitWidth(int width) const;
    // Whether the column takes part in the grid's AutoFitColWidths, and its share there.
    bool AutoFitColWidth() const { return autoFitColWidth_; }
    virtual void SetAutoFitColWidth(bool fit);
    int BaseWidth() const { return baseWidth_; }
    void SetBaseWidth(int width) { baseWidth_ = width; }
    // For the layout: stores a width without a word to the grid or the field.
    void SetFittedWidth(int width) { own_.width = width; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Until set: from the field.
    TAlignment Alignment() const;
    virtual void SetAlignment(TAlignment alignment);
    bool ReadOnly() const;
    virtual void SetReadOnly(bool readOnly);
    bool Checkboxes() const;
    void SetCheckboxes(bool checkboxes);
    bool WordWrap() const { return own_.wordWrap.value_or(DefaultWordWrap()); }
    virtual void SetWordWrap(bool wrap);
    QString LookupDisplayFields() const;
    virtual void SetLookupDisplayFields(const QString& names);

    // Until set: from the grid.
    TColor Color() const;
    void SetColor(TColor color);
    TFont* Font() const { return font_.Get(); }
    void SetFont(const TFont& font) { font_.Set(font); }
    TImeMode ImeMode() const;
    virtual void SetImeMode(TImeMode mode);
    QString ImeName() const;
    virtual void SetImeName(const QString& name);

    // Until set: from the grid's ColumnDefValues.
    bool AlwaysShowEditButton() const;
    void SetAlwaysShowEditButton(bool show);
    bool EndEllipsis() const;
    void SetEndEllipsis(bool ellipsis);
    bool AutoDropDown() const;
    void SetAutoDropDown(bool automatic) { own_.autoDropDown = automatic; }
    bool DblClickNextVal() const;
    void SetDblClickNextVal(bool steps) { own_.dblClickNextVal = steps; }
    bool DropDownShowTitles() const;
    void SetDropDownShowTitles(bool show) { own_.dropDownShowTitles = show; }
    bool DropDownSizing() const;
    void SetDropDownSizing(bool sizing) { own_.dropDownSizing = sizing; }
    bool ToolTips() const;
    void SetToolTips(bool toolTips) { own_.toolTips = toolTips; }

    TColumnButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TColumnButtonStyle style);
    int DropDownRows() const { return dropDownRows_; }
    void SetDropDownRows(int rows) { dropDownRows_ = std::max(rows, 0); }
    int DropDownWidth() const { return dropDownWidth_; }
    void SetDropDownWidth(int width);
    double Increment() const { return increment_; }
    void SetIncrement(double increment) { increment_ = increment; }

    // With a key list, the field holds a key and the cell shows the pick list's text, or the image, at its position.
    const QStringList& PickList() const { return pickList_; }
    void SetPickList(const QStringList& texts);
    const QStringList& KeyList() const { return keyList_; }
    void SetKeyList(const QStringList& keys);
    // The position shown for a value that is not among the keys.
    int NotInKeyListIndex() const { return notInKeyListIndex_; }
    void SetNotInKeyListIndex(int index);
    TImageList* ImageList() const { return imageList_; }
    void SetImageList(TImageList* images);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // The value in the current record.
    TColumnKind GetColumnKind() const;
    // With `tryEdit` a record that may be changed is also put into edit.
    bool CanModifyCell(bool tryEdit) const;
    QString CellDisplayText() const;
    TCheckBoxState GetCheckboxState() const;
    // Does not ask CanModifyCell.
    void SetCheckboxState(TCheckBoxState state);
    int KeyImageIndex() const;
    void WriteCellValue(const QString& text, const QVariant& value, bool useText);
    // Lists step forward for 1 and back for anything else; a number grows by the increment.
    void StepFieldValue(double increment);
    void FillCellParams(TColCellParams& params) const;
    virtual void GetCellParams(bool editMode, TColCellParams& params);
    int InCellButtonsWidth() const;

    TButtonClickEvent OnEditButtonClick;
    TButtonDownEvent OnEditButtonDown;
    TGetColCellParamsEvent OnGetCellParams;
    // A typed text is in none of the column's lists. The handler may add it and have it looked for again.
    TNotInListEvent OnNotInList;
    TColCellUpdateDataEvent OnUpdateData;

protected:
    virtual std::unique_ptr<TGridEditButtons> CreateEditButtons();
    virtual std::unique_ptr<TColumnFooter> CreateFooter();
    virtual std::unique_ptr<TColumnFooters> CreateFooters();
    virtual std::unique_ptr<TColumnTitle> CreateTitle();

private:
    friend class TDataGridColumns;

    struct TOwnValues {
        std::optional<TColor> color;
        std::optional<int> width;
        std::optional<TAlignment> alignment;
        std::optional<TImeMode> imeMode;
        std::optional<QString> imeName, lookupDisplayFields;
        std::optional<bool> readOnly, wordWrap, checkboxes, alwaysShowEditButton, endEllipsis, autoDropDown;
        std::optional<bool> dblClickNextVal, toolTips, dropDownSizing, dropDownShowTitles;
    };

    // Apart from the constructor, so that a descendant's Create functions are the ones called.
    void CreateParts();
    TField* FindField(const QString& name) const;
    void UpdateTotals();
    int DefaultWidth() const;
    bool DefaultWordWrap() const;
    void RepaintGrid();
    // For the properties that stay on their default when they are given the value that it has now.
    template <class T>
    void AssignUnlessDefault(std::optional<T>& own, const T& current, const T& value);

    TDataGridColumns& collection_;
    bool stored_ = true;
    mutable QString fieldName_;
    mutable QPointer<TField> field_;
    TOwnValues own_;
    TDefaultedFont font_;
    std::unique_ptr<TColumnTitle> title_;
    std::unique_ptr<TColumnFooter> footer_;
    std::unique_ptr<TColumnFooters> footers_;
    std::unique_ptr<TGridEditButtons> editButtons_;
    std::unique_ptr<TSpecRow> specRow_;

    int minWidth_ = 0;
    int maxWidth_ = 0;
    int baseWidth_ = 0;
    bool autoFitColWidth_ = true;
    bool visible_ = true;
    TColumnButtonStyle buttonStyle_ = cbsAuto;
    int dropDownRows_ = 7;
    int dropDownWidth_ = 0;
    double increment_ = 1;
    QStringList pickList_;
    QStringList keyList_;
    int notInKeyListIndex_ = -1;
    QPointer<TImageList> imageList_;
    QPointer<TPopupMenu> popupMenu_;
    int tag_ = 0;
};

}  // namespace grid
