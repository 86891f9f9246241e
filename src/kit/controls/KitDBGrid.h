// A data grid with title buttons and sort markers, colours by cell, pictures for blob fields, selection of several
// rows, fixed data columns, and a column layout that is kept with its form's settings.
#pragma once

#include "kit/controls/GridPictures.h"
#include "kit/settings/IniLink.h"
#include "platform/ui/grid/DBGrid.h"

namespace kit {

// `col` is a data column. The field is null for a column that has none.
using TCheckTitleBtnEvent = std::function<void(int col, TField* field, bool& enabled)>;
using TGetBtnParamsEvent =
    std::function<void(TField* field, TFont& font, TColor& background, TSortMarker& sortMarker, bool isDown)>;
using TGetCellParamsEvent = std::function<void(TField* field, TFont& font, TColor& background, bool highlight)>;
using TGetCellPropsEvent = std::function<void(TField* field, TFont& font, TColor& background)>;
using TDBEditShowEvent = std::function<void(TField* field, bool& allowEdit)>;

class TKitDBGrid : public TDBGrid {
    Q_OBJECT

public:
    // Tab leaves the grid unless dgTabs is added to the options.
    explicit TKitDBGrid(QWidget* parent = nullptr);
    ~TKitDBGrid() override;

    void SetOptions(TDBGridOptions options) override;
    bool MultiSelect() const { return Options().testFlag(dgMultiSelect); }
    void SetMultiSelect(bool on) { SetOptions(Options().setFlag(dgMultiSelect, on)); }
    // Whether a plain click selects its row, and a plain arrow key clears the selection.
    bool ClearSelection() const { return clearSelection_; }
    void SetClearSelection(bool clear) { clearSelection_ = clear; }
    bool ShowGlyphs() const { return showGlyphs_; }
    void SetShowGlyphs(bool show);
    bool TitleButtons() const { return titleButtons_; }
    void SetTitleButtons(bool on);
    // Data columns only, unlike the base grid's count. At least one column always scrolls.
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    // Follows the fonts until it is set.
    int RowsHeight() const { return DefaultRowHeight(); }
    void SetRowsHeight(int height);

    // The layout is saved and restored whenever the storage is; the grid needs an object name for that.
    TFormPlacement* IniStorage() const { return iniLink_.Storage(); }
    void SetIniStorage(TFormPlacement* storage) { iniLink_.SetStorage(storage); }
    // An empty section means the default one. Without columns of its own the grid stores the layout of the fields.
    void SaveLayout(TCustomIniFile& ini, const QString& section);
    void RestoreLayout(const TCustomIniFile& ini, const QString& section);

    TCheckTitleBtnEvent OnCheckButton;
    TGetBtnParamsEvent OnGetBtnParams;
    TGetCellParamsEvent OnGetCellParams;
    // Asked only without OnGetCellParams; a highlighted cell keeps its colours.
    TGetCellPropsEvent OnGetCellProps;
    TDBEditShowEvent OnShowEditor;

signals:
    void OnTitleBtnClick(int col, TField* field);
    void OnEditChange();

protected:
    virtual void TitleBtnClick(int col, TField* field) { emit OnTitleBtnClick(col, field); }
    virtual void CheckButton(int col, TField* field, bool& enabled);
    virtual void EditChange() { emit OnEditChange(); }
    void GetCellParams(TField* field, TFont& font, TColor& background, bool highlight) override;

    int FixedDataCols() override;
    void MeasureRows() override;
    void DrawTitle(QPainter& painter, int dataCol, const QRect& rect) override;
    void DrawValue(QPainter& painter, const QRect& rect, const TField& field, TAlignment alignment) override;
    std::optional<TIndicator> Indicator(bool currentRecord) const override;
    bool HighlightCell(TGridDrawState state) const override;
    bool CanEditShow() override;
    TInplaceEdit* CreateEditor() override;

    bool RecordKey(int key, Qt::KeyboardModifiers modifiers) override;
    void RowClicked(Qt::KeyboardModifiers modifiers) override;
    void TabWrapped() override;
    void SelectedRowsChanged() override;
    void WheelStep(int step) override;
    void Scroll(int distance) override;
    void TopLeftChanged() override;
    void CancelMode() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QString LinkSection() const;
    TGridPicture FieldPicture(const TField* field) const;
    bool RowIsSelected() const;
    bool KeyDropsSelection(int key, bool control) const;
    void StepSelecting(int step);
    // The data column whose title lies under a point, or -1.
    int TitleAt(QPoint point) const;
    void PressTitleButton(int col);
    void SetPressed(bool pressed);
    void StopTracking();

    TIniLink iniLink_;
    std::optional<int> rowsHeight_;
    TBookmark selectionAnchor_;  // set while a run of Shift and arrow keys lasts
    int fixedCols_ = 0;
    int pressedColumn_ = -1;    // the title button that the mouse holds
    bool pressed_ = false;      // and whether the mouse is still over it
    bool swapButtons_ = false;  // the right button is dragging a column
    bool clearSelection_ = true;
    bool showGlyphs_ = true;
    bool titleButtons_ = false;
};

}  // namespace kit
