// The owner-drawn grid under the calendar, the string grid and the data grids: cells by column and row, fixed cells,
// a current cell, sizing and moving by mouse, an in-place editor and scroll bars. It holds no cell contents.
//
// Points and rectangles are in viewport coordinates as the user sees them, so already mirrored under right-to-left
// reading. A descendant takes the mouse in Qt's own handlers (a double click arrives in mousePressEvent too) and the
// keys, whether typed into the grid or passed on by its editor, in KeyDown and KeyPress.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include <QAbstractScrollArea>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/grid/GridAxis.h"
#include "platform/ui/grid/GridTypes.h"

class TGridDrag;
class TGridScrollBar;
class TInplaceEdit;

class TCustomGrid : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TColor FixedColor READ FixedColor WRITE SetFixedColor)
    Q_PROPERTY(TFont* Font READ Font)

public:
    // 5 x 5 cells of 64 x 24 pixels, one fixed column and row, all lines, both scroll bars.
    explicit TCustomGrid(QWidget* parent = nullptr);
    ~TCustomGrid() override;

    // Counts are at least 1 and fixed counts stay below them. A size below 1 hides a column or row (see TGridAxis).
    int ColCount() const { return cols_.Count(); }
    void SetColCount(int count);
    int RowCount() const { return rows_.Count(); }
    void SetRowCount(int count);
    int FixedCols() const { return cols_.FixedCount(); }
    void SetFixedCols(int count);
    int FixedRows() const { return rows_.FixedCount(); }
    void SetFixedRows(int count);
    // Setting a default size gives it to every column or row.
    int DefaultColWidth() const { return cols_.DefaultSize(); }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return rows_.DefaultSize(); }
    void SetDefaultRowHeight(int height);
    int ColWidth(int col) const { return cols_.Size(col); }
    void SetColWidth(int col, int width);
    int RowHeight(int row) const { return rows_.Size(row); }
    void SetRowHeight(int row, int height);
    bool TabStop(int col) const { return !skippedByTab_.contains(col); }
    void SetTabStop(int col, bool stop);
    static constexpr int GridLineWidth = 1;

    TGridOptions GridOptions() const { return options_; }
    void SetGridOptions(TGridOptions options);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);
    // The widget's font and the colour of the text. It follows the parent's font until it is changed.
    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    // The bars that may appear when there is something to scroll.
    Qt::Orientations ScrollBars() const { return scrollBars_; }
    void SetScrollBars(Qt::Orientations bars);
    // Whether the grid follows a dragged thumb, or waits until it is let go.
    void SetThumbTracking(Qt::Orientation bar, bool tracking);

    int Col() const { return current_.col; }
    int Row() const { return current_.row; }
    void SetCol(int col) { MoveCurrent(col, Row()); }
    void SetRow(int row) { MoveCurrent(Col(), row); }
    // Asks SelectCell, then makes the cell current and scrolls it into view (not sideways when only the row changes).
    // Throws EInvalidGridOperation for a cell outside the grid.
    bool MoveCurrent(int col, int row);
    int LeftCol() const { return cols_.First(); }
    void SetLeftCol(int col);
    int TopRow() const { return rows_.First(); }
    void SetTopRow(int row);

    const TGridAxis& ColAxis() const { return cols_; }
    const TGridAxis& RowAxis() const { return rows_; }
    // Right as soon as a scroll bar comes or goes, also while the grid is hidden.
    int ClientWidth() const { return maximumViewportSize().width(); }
    int ClientHeight() const { return maximumViewportSize().height(); }
    // The scrolling columns and rows that are wholly in view.
    int VisibleColCount() const { return cols_.FullyVisibleCount(ClientWidth()); }
    int VisibleRowCount() const { return rows_.FullyVisibleCount(ClientHeight()); }
    // Without the grid lines; empty for a cell out of view.
    QRect CellRect(int col, int row) const;
    // What is in view of a block of cells.
    QRect BoxRect(int firstCol, int firstRow, int lastCol, int lastRow) const;
    // Both indexes are -1 where there is no cell.
    TGridCoord MouseCoord(QPoint point) const;
    // Convert between viewport coordinates and those of the axes, either way.
    QPoint Mirrored(QPoint point) const;
    QRect Mirrored(const QRect& rect) const;

    void Invalidate() { viewport()->update(); }
    void InvalidateCell(int col, int row);
    void InvalidateCol(int col);
    void InvalidateRow(int row);

    // True when the grid or its editor has the keyboard.
    bool Focused() const;
    // True when the grid has, or on activation of its window would get, the keyboard.
    bool IsActiveControl() const;

    // Null until the editor is first shown.
    TInplaceEdit* InplaceEditor() const { return editor_; }
    bool EditorMode() const;
    void ShowEditor();
    // Opens the editor and types a character over its text.
    void ShowEditorChar(QChar key);
    void HideEditor();
    // Has the editor fetch its cell's text again, and opens or closes it as CanEditShow now says.
    void InvalidateEditor();

    // Fire before the grid's own handling, also for keys typed into the editor. Setting the key to 0 drops it.
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(QChar& key)> OnKeyPress;
    // Fire once for each notch of the wheel.
    std::function<void(Qt::KeyboardModifiers modifiers, QPoint point, bool&handled)> OnMouseWheelDown, OnMouseWheelUp;

    QSize sizeHint() const override { return {320, 120}; }

signals:
    void OnEnter();
    void OnExit();
    void OnDblClick();
    // These follow the grid's own handling.
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
    void OnKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void OnTopLeftChanged();

protected:
    // Painting. Paint fills the background, then draws the lines and cells that touch `area`.
    virtual void Paint(QPainter& painter, const QRect& area);
    // The painter is clipped to the cell, has the grid's font, and is restored afterwards. With cell preparation on
    // (the default) the cell is already filled and the pen has its text colour, and the grid adds the raised edge of
    // a fixed cell and the focus rectangle. The cell under the open editor is not drawn.
    virtual void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) = 0;
    // The colour of the line that ends a cell at its side (Qt::Vertical) or bottom; an invalid one draws nothing.
    virtual QColor LineColor(int col, int row, Qt::Orientation line) const;
    void SetPreparesCells(bool prepare) { preparesCells_ = prepare; }
    virtual TGridDrawState CellState(int col, int row) const;

    // The current cell.
    virtual bool SelectCell(int /*col*/, int /*row*/) { return true; }
    virtual void CurrentMoved(TGridCoord /*from*/) {}
    // The user has chosen the current cell: by key, or by releasing the mouse button.
    virtual void Click() {}

    // Changes of shape. The first two follow every change of a size, the user's or the program's.
    virtual void ColWidthsChanged() {}
    virtual void RowHeightsChanged() {}
    virtual void TopLeftChanged() { emit OnTopLeftChanged(); }
    // The user has dragged a column; its width, its tab stop and the current cell have already gone with it.
    virtual void ColumnMoved(int /*from*/, int /*to*/) {}
    // The client area has a new size, perhaps only through a scroll bar. Never called from within itself.
    virtual void Resized() {}
    virtual void FontChanged() {}

    // Keys, after OnKeyDown and OnKeyPress; true when the key was used. Both Enter keys arrive as Key_Return,
    // Shift+Tab as Key_Tab, Left and Right as typed. KeyPress gets the character of a key that KeyDown left alone,
    // control characters included ('\r', '\b', '\t', 27).
    virtual bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    virtual bool KeyPress(QChar key);
    // Whether the grid takes this key before the window's shortcuts and focus chain do.
    virtual bool WantsKey(int key, Qt::KeyboardModifiers modifiers) const;
    // Left as Right and Right as Left under right-to-left reading.
    int MirroredKey(int key) const;
    // The keyboard has come to the grid from another control of its window, or has gone to one.
    virtual void DoEnter() { emit OnEnter(); }
    virtual void DoExit();

    // The mouse. While the state is RowSizing or ColSizing, the changes reported are the user's.
    TGridState GridState() const;
    // What a press at a point would size: RowSizing, ColSizing or Normal.
    TGridState SizingAt(QPoint point) const;
    // By default only scrolling columns can be sized, to any width.
    virtual bool CanSizeColumn(int col) const { return col >= FixedCols(); }
    virtual int LimitColWidth(int /*col*/, int width) const { return width; }
    // Begins dragging a scrolling column, as a press on its title does.
    void StartColumnMoving(int col);
    // Ends whatever the mouse is doing without applying it: on Escape, and when the grid is hidden or disabled.
    virtual void CancelMode();
    virtual QCursor CursorAt(QPoint point) const;
    // Called repeatedly while a selecting drag rests beyond these edges, Qt::LeftEdge being that of the first column.
    virtual void TimedScroll(Qt::Edges edges);
    // One notch that no handler took: +1 down, -1 up.
    virtual void WheelStep(int step);

    // The vertical scroll bar. A descendant whose rows are a window on something longer overrides both.
    virtual void UpdateScrollBar();
    virtual void VertScroll(TScrollCode code, int position);
    // `last` is the greatest position. The bar shows when that is above `first` and ScrollBars() includes it.
    void SetVertScrollRange(int first, int last, int page, int position);
    bool VertScrollBarVisible() const { return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; }

    // The editor.
    virtual TInplaceEdit* CreateEditor();
    // By default: editing is on, the editor was asked for or is always shown, and the cell is a scrolling one.
    virtual bool CanEditShow();
    // Asked just before the user changes the text.
    virtual bool CanEditModify() { return true; }
    virtual bool CanEditAcceptKey(QChar /*key*/) const { return true; }
    virtual QString GetEditText(int /*col*/, int /*row*/) { return {}; }
    // Follows every change that the user makes.
    virtual void SetEditText(int /*col*/, int /*row*/, const QString& /*text*/) {}
    virtual QString GetEditMask(int /*col*/, int /*row*/) { return {}; }
    // The greatest length of the text, 0 for any.
    virtual int GetEditLimit() { return 0; }

    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int, int) override {}

private:
    friend class TGridDrag;
    friend class TGridPainter;
    friend class TInplaceEdit;

    void Reshape();
    void UpdateScrollBars();
    void SetScrollRange(TGridScrollBar& bar, int first, int last, int page, int position);
    void ScrollTo(int leftCol, int topRow);
    void MoveColumn(int from, int to);
    void UpdateEditor();
    void PlaceEditor();
    void FollowFocus(const QWidget* focused);

    TGridAxis cols_{5, 1, 64};
    TGridAxis rows_{5, 1, 24};
    TGridCoord current_{1, 1};
    std::set<int> skippedByTab_;
    TGridOptions options_;
    TColor color_ = clWindow;
    TColor fixedColor_ = clBtnFace;
    TFont font_;
    Qt::Orientations scrollBars_ = Qt::Horizontal | Qt::Vertical;
    TGridScrollBar* horzBar_;
    TGridScrollBar* vertBar_;
    std::unique_ptr<TGridDrag> drag_;
    TInplaceEdit* editor_ = nullptr;
    std::optional<TGridCoord> editedCell_;  // whose text the editor holds
    QMetaObject::Connection focusWatch_;
    int wheelRemainder_ = 0;
    bool preparesCells_ = true;
    bool editorWanted_ = false;
    bool entered_ = false;
    bool leavingEditor_ = false;
    bool keyFromEditor_ = false;
    bool copyingFont_ = false;
    bool resizing_ = false;
};
