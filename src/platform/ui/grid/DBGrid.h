// The plain data grid: one line of text for each field and record, edited in place.
#pragma once

#include "platform/ui/grid/DBGridColumn.h"
#include "platform/ui/grid/GridPainting.h"
#include "platform/ui/grid/ObjectColumns.h"
#include "platform/ui/grid/RecordGrid.h"

class TDBGrid : public TRecordGrid {
    Q_OBJECT
    Q_PROPERTY(TFont* TitleFont READ TitleFont)

public:
    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    // Without columns of its own the grid shows one for each visible field; sizing and moving then change the fields.
    const TDBGridColumns& Columns() const { return columns_; }
    void SetColumns(const TDBGridColumns& columns);
    bool HasOwnColumns() const { return ownColumns_; }
    TField* ColumnField(int dataCol) const override;
    int ColumnWidth(int dataCol) const;
    // What the button in the title of an object field does, when the data set's ObjectView is on.
    void SetExpanded(const TField& object, bool expanded);

    TFont* TitleFont() { return &titleFont_; }
    // Off, a data cell only gets its background, and the rest is left to the two handlers.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool draw);

    void LayoutChanged() override;

    // Both follow the grid's own drawing, with the fields showing the cell's record; the first only for the columns
    // that the grid has made itself.
    std::function<void(QPainter& painter, const QRect& rect, TField* field, TGridDrawState state)> OnDrawDataCell;
    std::function<void(QPainter& painter, const QRect& rect, int dataCol, TGridDrawState state)> OnDrawColumnCell;

protected:
    // The columns at the start that do not scroll.
    virtual int FixedDataCols() { return 0; }
    virtual void MeasureRows();

    // The title row holds this many lines of titles: one, and one more for each object field expanded within another.
    int TitleLevels() const { return titleLevels_; }
    // The title whose expand button lies under a point, or null.
    const TObjectTitle* ExpandButtonAt(QPoint point) const;
    QString TitleCaption(int dataCol) const;
    const TFont& TitleFontOf(int dataCol) const;
    TColor TitleColor(int dataCol) const { return columns_[dataCol].Title.Color.value_or(FixedColor()); }
    bool HasAllLines() const { return Options().testFlags(dgColLines | dgRowLines); }

    // While a cell is drawn, the fields show the record of its row.
    virtual void DrawTitle(QPainter& painter, int dataCol, const QRect& rect);
    virtual std::optional<TIndicator> Indicator(bool currentRecord) const;
    virtual bool HighlightCell(TGridDrawState state) const;
    virtual void GetCellParams(TField* /*field*/, TFont& /*font*/, TColor& /*background*/, bool /*highlight*/) {}
    // Into a cell that is already filled.
    virtual void DrawValue(QPainter& painter, const QRect& rect, const TField& field, TAlignment alignment);

    virtual bool CanGridAcceptKey(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) { return true; }
    // A key that has been accepted, with the link active.
    virtual bool RecordKey(int key, Qt::KeyboardModifiers modifiers);
    // The left button has made a record current.
    virtual void RowClicked(Qt::KeyboardModifiers /*modifiers*/) {}
    // Tab has gone on to another row.
    virtual void TabWrapped() {}

    void Paint(QPainter& painter, const QRect& area) override;
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) override;
    void ColWidthsChanged() override;
    void ColumnMoved(int from, int to) override;
    void FontChanged() override { LayoutChanged(); }
    bool CanEditModify() override;
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool KeyPress(QChar key) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void MakeDefaultColumns();
    void FindObjectTitles();
    int TitleTop(int level) const;
    QRect TitleRect(const TObjectTitle& title) const;
    QRect ExpandButtonRect(const TObjectTitle& title) const;
    void DrawColumnTitle(QPainter& painter, int dataCol, QRect rect);
    void DrawPlainTitle(QPainter& painter, const QRect& rect, const TDBGridTitle& title, const QString& caption);
    void DrawObjectTitle(QPainter& painter, const TObjectTitle& title);
    bool CanChangeColumn(int dataCol) const;
    void DrawIndicatorCell(QPainter& painter, int dataRow, const QRect& rect);
    void DrawDataCell(QPainter& painter, int dataCol, const QRect& rect, TGridDrawState state);
    bool CancelEditing();
    void ConfirmAndDelete();

    TDBGridColumns columns_;
    TObjectColumns objectColumns_;
    std::vector<TObjectTitle> objectTitles_;
    int titleLevels_ = 1;
    TFont titleFont_;
    bool ownColumns_ = false;
    bool defaultDrawing_ = true;
    bool layingOut_ = false;
};
