#include "platform/ui/grid/CustomGrid.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>

#include "platform/ui/Application.h"
#include "platform/ui/grid/GridDrag.h"
#include "platform/ui/grid/GridKeys.h"
#include "platform/ui/grid/GridNavigation.h"
#include "platform/ui/grid/GridPainter.h"
#include "platform/ui/grid/GridScrollBar.h"
#include "platform/ui/grid/InplaceEdit.h"

using enum TGridOption;

TCustomGrid::TCustomGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      options_(FixedVertLines | FixedHorzLines | VertLines | HorzLines),
      horzBar_(new TGridScrollBar(
          Qt::Horizontal,
          [this](TScrollCode code, int position) { SetLeftCol(ScrollTarget(cols_, code, position, ClientWidth())); })),
      vertBar_(
          new TGridScrollBar(Qt::Vertical, [this](TScrollCode code, int position) { VertScroll(code, position); })),
      drag_(std::make_unique<TGridDrag>(*this)) {
    setHorizontalScrollBar(horzBar_);
    setVerticalScrollBar(vertBar_);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    font_.SetQFont(font());
    connect(&font_, &TFont::OnChange, this, [this] {
        if (!copyingFont_) {
            const QScopedValueRollback copying(copyingFont_, true);
            setFont(font_.ToQFont());
        }
        FontChanged();
        Invalidate();
    });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          GuardedSlot([this](QWidget*, QWidget* to) { FollowFocus(to); }));
}

TCustomGrid::~TCustomGrid() {
    // The focus moves while the widget is taken apart, when there is no grid left to tell.
    disconnect(focusWatch_);
    delete std::exchange(editor_, nullptr);
}

void TCustomGrid::SetColCount(int count) {
    cols_.SetCount(count);
    skippedByTab_.erase(skippedByTab_.lower_bound(ColCount()), skippedByTab_.end());
    Reshape();
}

void TCustomGrid::SetRowCount(int count) {
    if (count == RowCount())
        return;
    rows_.SetCount(count);
    Reshape();
}

void TCustomGrid::SetFixedCols(int count) {
    if (count == FixedCols())
        return;
    cols_.SetFixedCount(count);
    Reshape();
}

void TCustomGrid::SetFixedRows(int count) {
    if (count == FixedRows())
        return;
    rows_.SetFixedCount(count);
    Reshape();
}

void TCustomGrid::SetDefaultColWidth(int width) {
    cols_.SetDefaultSize(width);
    Reshape();
    ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int height) {
    rows_.SetDefaultSize(height);
    Reshape();
    RowHeightsChanged();
}

void TCustomGrid::SetColWidth(int col, int width) {
    if (!cols_.SetSize(col, width))
        return;
    Reshape();
    ColWidthsChanged();
}

void TCustomGrid::SetRowHeight(int row, int height) {
    if (!rows_.SetSize(row, height))
        return;
    Reshape();
    RowHeightsChanged();
}

void TCustomGrid::SetTabStop(int col, bool stop) {
    if (stop)
        skippedByTab_.erase(col);
    else
        skippedByTab_.insert(col);
}

void TCustomGrid::SetGridOptions(TGridOptions options) {
    if (options == options_)
        return;
    options_ = options;
    cols_.SetLineWidth(options.testAnyFlags(FixedVertLines | VertLines) ? GridLineWidth : 0);
    rows_.SetLineWidth(options.testAnyFlags(FixedHorzLines | HorzLines) ? GridLineWidth : 0);
    Reshape();
    UpdateEditor();
}

void TCustomGrid::SetColor(TColor color) {
    color_ = color;
    Invalidate();
}

void TCustomGrid::SetFixedColor(TColor color) {
    fixedColor_ = color;
    Invalidate();
}

void TCustomGrid::SetScrollBars(Qt::Orientations bars) {
    scrollBars_ = bars;
    UpdateScrollBars();
}

void TCustomGrid::SetThumbTracking(Qt::Orientation bar, bool tracking) {
    (bar == Qt::Horizontal ? horzBar_ : vertBar_)->SetReportsDragging(tracking);
}

// Brings everything that depends on the counts and sizes into line with them.
void TCustomGrid::Reshape() {
    const TGridCoord before = current_;
    current_ = {std::clamp(Col(), FixedCols(), ColCount() - 1), std::clamp(Row(), FixedRows(), RowCount() - 1)};
    if (current_ != before)
        HideEditor();
    UpdateScrollBars();
    ScrollTo(LeftCol(), TopRow());
    PlaceEditor();
    Invalidate();
    if (current_ != before) {
        UpdateEditor();
        CurrentMoved(before);
    }
}

bool TCustomGrid::MoveCurrent(int col, int row) {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw EInvalidGridOperation("Grid index out of range");
    if (!SelectCell(col, row))
        return false;
    const TGridCoord before = std::exchange(current_, {col, row});
    const bool sideways = !options_.testFlag(RowSelect) && (col != before.col || row == before.row);
    ScrollTo(sideways ? cols_.FirstShowing(col, ClientWidth()) : LeftCol(), rows_.FirstShowing(row, ClientHeight()));
    if (current_ != before) {
        editorWanted_ = false;
        UpdateEditor();
        InvalidateRow(before.row);
        InvalidateRow(row);
        CurrentMoved(before);
    }
    return true;
}

void TCustomGrid::SetLeftCol(int col) {
    ScrollTo(col, TopRow());
}

void TCustomGrid::SetTopRow(int row) {
    ScrollTo(LeftCol(), row);
}

void TCustomGrid::ScrollTo(int leftCol, int topRow) {
    const TGridCoord before{LeftCol(), TopRow()};
    cols_.SetFirst(std::min(leftCol, cols_.MaxFirst(ClientWidth())));
    rows_.SetFirst(std::min(topRow, rows_.MaxFirst(ClientHeight())));
    if (before == TGridCoord{LeftCol(), TopRow()})
        return;
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
    TopLeftChanged();
}

void TCustomGrid::MoveColumn(int from, int to) {
    cols_.Move(from, to);
    std::set<int> skipped;
    for (const int col : skippedByTab_)
        skipped.insert(IndexAfterMove(col, from, to));
    skippedByTab_ = std::move(skipped);
    current_.col = IndexAfterMove(Col(), from, to);
    if (editedCell_)
        editedCell_ = current_;
    ColumnMoved(from, to);
    Reshape();
}

QRect TCustomGrid::CellRect(int col, int row) const {
    return BoxRect(col, row, col, row);
}

QRect TCustomGrid::BoxRect(int firstCol, int firstRow, int lastCol, int lastRow) const {
    const TGridSpan across = cols_.SpanOf(firstCol, lastCol, ClientWidth());
    const TGridSpan down = rows_.SpanOf(firstRow, lastRow, ClientHeight());
    if (across.index < 0 || down.index < 0)
        return {};
    return Mirrored(QRect(across.start, down.start, across.size, down.size));
}

TGridCoord TCustomGrid::MouseCoord(QPoint point) const {
    const TGridCoord cell{cols_.IndexAt(Mirrored(point).x(), ClientWidth()), rows_.IndexAt(point.y(), ClientHeight())};
    return cell.IsValid() ? cell : TGridCoord();
}

QPoint TCustomGrid::Mirrored(QPoint point) const {
    return isRightToLeft() ? QPoint(ClientWidth() - 1 - point.x(), point.y()) : point;
}

QRect TCustomGrid::Mirrored(const QRect& rect) const {
    return isRightToLeft() ? rect.translated(ClientWidth() - rect.width() - 2 * rect.x(), 0) : rect;
}

void TCustomGrid::InvalidateCell(int col, int row) {
    viewport()->update(CellRect(col, row));
}

void TCustomGrid::InvalidateCol(int col) {
    viewport()->update(BoxRect(col, 0, col, RowCount() - 1));
}

void TCustomGrid::InvalidateRow(int row) {
    viewport()->update(BoxRect(0, row, ColCount() - 1, row));
}

void TCustomGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setFont(font());
    Paint(painter, event->rect());
    drag_->PaintTrace(painter);
}

void TCustomGrid::Paint(QPainter& painter, const QRect& area) {
    TGridPainter(*this, painter).Paint(area);
}

QColor TCustomGrid::LineColor(int col, int row, Qt::Orientation line) const {
    const bool vertical = line == Qt::Vertical;
    if (col < FixedCols() || row < FixedRows()) {
        if (options_.testFlag(vertical ? FixedVertLines : FixedHorzLines))
            return clGray.ToQColor();
        return vertical && options_.testFlag(FixedHorzLines) ? QColor() : fixedColor_.ToQColor();
    }
    if (!options_.testFlag(vertical ? VertLines : HorzLines))
        return {};
    return (color_.ToQColor() == clSilver.ToQColor() ? clGray : clSilver).ToQColor();
}

TGridDrawState TCustomGrid::CellState(int col, int row) const {
    if (col < FixedCols() || row < FixedRows())
        return TCellState::Fixed;
    TGridDrawState state;
    state.setFlag(TCellState::Selected, row == Row() && (col == Col() || options_.testFlag(RowSelect)));
    state.setFlag(TCellState::Focused, current_ == TGridCoord{col, row} && IsActiveControl());
    return state;
}

void TCustomGrid::UpdateScrollBars() {
    UpdateScrollBar();
    const int last = cols_.MaxFirst(ClientWidth());
    SetScrollRange(*horzBar_, FixedCols(), last, std::max(ColCount() - last, 1), LeftCol());
}

void TCustomGrid::UpdateScrollBar() {
    const int last = rows_.MaxFirst(ClientHeight());
    SetVertScrollRange(FixedRows(), last, std::max(RowCount() - last, 1), TopRow());
}

void TCustomGrid::VertScroll(TScrollCode code, int position) {
    SetTopRow(ScrollTarget(rows_, code, position, ClientHeight()));
}

void TCustomGrid::SetVertScrollRange(int first, int last, int page, int position) {
    SetScrollRange(*vertBar_, first, last, page, position);
}

// Left to itself Qt shows and hides the bars later, and the client size would be wrong until then.
void TCustomGrid::SetScrollRange(TGridScrollBar& bar, int first, int last, int page, int position) {
    bar.SetPlace(first, last, page, position);
    const auto policy =
        last > first && scrollBars_.testFlag(bar.orientation()) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (&bar == vertBar_ && policy != verticalScrollBarPolicy())
        setVerticalScrollBarPolicy(policy);
    else if (&bar == horzBar_ && policy != horizontalScrollBarPolicy())
        setHorizontalScrollBarPolicy(policy);
}

void TCustomGrid::resizeEvent(QResizeEvent*) {
    if (resizing_)
        return;
    const QScopedValueRollback resizing(resizing_, true);
    // Each scroll bar that comes or goes changes the client size once more.
    QSize handled;
    for (int round = 0; round < 3 && handled != maximumViewportSize(); ++round) {
        handled = maximumViewportSize();
        Resized();
        Reshape();
    }
}

bool TCustomGrid::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (std::exchange(keyFromEditor_, false)) {
            event->ignore();
            return false;
        }
        if (!WantsKey(PlainKey(*keyEvent), keyEvent->modifiers()))
            break;
        event->accept();
        if (event->type() == QEvent::KeyPress)
            keyPressEvent(keyEvent);
        return true;
    }
    case QEvent::FontChange:
        if (!copyingFont_) {
            const QScopedValueRollback copying(copyingFont_, true);
            font_.SetQFont(font());
        }
        break;
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::WindowBlocked:
        CancelMode();
        break;
    case QEvent::LayoutDirectionChange:
        Reshape();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

bool TCustomGrid::viewportEvent(QEvent* event) {
    return Application().Deliver(*event, [&] {
        const QPointer<TCustomGrid> alive(this);
        const bool handled = QAbstractScrollArea::viewportEvent(event);
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse || !alive)
            return handled;
        if (event->type() == QEvent::MouseMove) {
            if (GridState() == TGridState::Normal)
                viewport()->setCursor(CursorAt(mouse->pos()));
            emit OnMouseMove(mouse->modifiers(), mouse->pos());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            emit OnMouseUp(mouse->button(), mouse->modifiers(), mouse->pos());
        } else {
            emit OnMouseDown(mouse->button(), mouse->modifiers(), mouse->pos());
        }
        return handled;
    });
}

void TCustomGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (event->type() == QEvent::MouseButtonDblClick && SizingAt(event->pos()) == TGridState::Normal)
        emit OnDblClick();
    else
        drag_->Press(Mirrored(event->pos()));
}

void TCustomGrid::mouseMoveEvent(QMouseEvent* event) {
    drag_->Move(Mirrored(event->pos()));
}

void TCustomGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        drag_->Release(Mirrored(event->pos()));
}

TGridState TCustomGrid::GridState() const {
    return drag_->State();
}

TGridState TCustomGrid::SizingAt(QPoint point) const {
    return drag_->BorderAt(Mirrored(point)).state;
}

void TCustomGrid::StartColumnMoving(int col) {
    if (col >= FixedCols() && col < ColCount())
        drag_->StartMoving(col);
}

void TCustomGrid::CancelMode() {
    drag_->Cancel();
}

QCursor TCustomGrid::CursorAt(QPoint point) const {
    const TGridState sizing = SizingAt(point);
    if (sizing == TGridState::Normal)
        return cursor();
    return sizing == TGridState::ColSizing ? Qt::SplitHCursor : Qt::SplitVCursor;
}

void TCustomGrid::TimedScroll(Qt::Edges edges) {
    const int across = edges.testFlag(Qt::RightEdge) - edges.testFlag(Qt::LeftEdge);
    const int down = edges.testFlag(Qt::BottomEdge) - edges.testFlag(Qt::TopEdge);
    MoveCurrent(cols_.Step(Col(), across), rows_.Step(Row(), down));
}

void TCustomGrid::wheelEvent(QWheelEvent* event) {
    constexpr int Notch = QWheelEvent::DefaultDeltasPerStep;
    if (std::abs(event->angleDelta().x()) > std::abs(event->angleDelta().y()))
        return QAbstractScrollArea::wheelEvent(event);
    // A touchpad sends fractions of a notch.
    for (wheelRemainder_ += event->angleDelta().y(); std::abs(wheelRemainder_) >= Notch;) {
        const int step = wheelRemainder_ < 0 ? 1 : -1;
        wheelRemainder_ += step * Notch;
        bool handled = false;
        if (const auto& handler = step > 0 ? OnMouseWheelDown : OnMouseWheelUp)
            handler(event->modifiers(), event->position().toPoint(), handled);
        if (!handled)
            WheelStep(step);
    }
}

void TCustomGrid::WheelStep(int step) {
    KeyDown(step > 0 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
}

void TCustomGrid::keyPressEvent(QKeyEvent* event) {
    if (EditorMode())
        return editor_->SendKey(*event);
    const std::optional<QChar> unused = OfferKey(
        *this, *event, [this](int key, Qt::KeyboardModifiers modifiers) { return KeyDown(key, modifiers); },
        [this](QChar key) { return KeyPress(key); });
    event->setAccepted(!unused);
}

void TCustomGrid::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
    emit OnKeyUp(PlainKey(*event), event->modifiers());
}

bool TCustomGrid::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Escape && GridState() != TGridState::Normal) {
        CancelMode();
        return true;
    }
    if (key == Qt::Key_Escape && EditorMode() && !options_.testFlag(AlwaysShowEditor)) {
        HideEditor();
        return true;
    }
    if (key == Qt::Key_F2) {
        ShowEditor();
        return EditorMode();
    }
    const TGridNavigation navigation{cols_, rows_, maximumViewportSize(), options_.testFlag(RowSelect)};
    std::optional<TGridCoord> target;
    if (key == Qt::Key_Tab && WantsKey(key, modifiers))
        target = navigation.TabTarget(current_, !modifiers.testFlag(Qt::ShiftModifier),
                                      [this](int col) { return TabStop(col); });
    else if (!modifiers.testFlag(Qt::AltModifier))
        target = navigation.Target(current_, MirroredKey(key), modifiers.testFlag(Qt::ControlModifier));
    if (target && target != current_ && MoveCurrent(target->col, target->row))
        Click();
    return target.has_value();
}

bool TCustomGrid::KeyPress(QChar key) {
    if (key == '\r' && EditorMode()) {
        if (!options_.testFlag(AlwaysShowEditor))
            HideEditor();
        return true;
    }
    if (key == '\r')
        ShowEditor();
    else if (key.isPrint() || key == '\b')
        ShowEditorChar(key);
    else
        return false;
    return EditorMode();
}

bool TCustomGrid::WantsKey(int key, Qt::KeyboardModifiers modifiers) const {
    return key == Qt::Key_Tab && options_.testFlag(Tabs) &&
           !modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

int TCustomGrid::MirroredKey(int key) const {
    if (isRightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right))
        return key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    return key;
}

bool TCustomGrid::Focused() const {
    return isAncestorOf(QApplication::focusWidget());
}

bool TCustomGrid::IsActiveControl() const {
    return isAncestorOf(window()->focusWidget());
}

void TCustomGrid::FollowFocus(const QWidget* focused) {
    // A drop-down list, a message box or another program does not take the user out of the grid.
    if (focused && focused->window() == window() && entered_ != isAncestorOf(focused)) {
        entered_ = !entered_;
        Invalidate();
        entered_ ? DoEnter() : DoExit();
    } else if (entered_) {
        Invalidate();
    }
}

void TCustomGrid::DoExit() {
    if (!options_.testFlag(AlwaysShowEditor))
        HideEditor();
    emit OnExit();
}

void TCustomGrid::focusInEvent(QFocusEvent* event) {
    if (EditorMode() && !leavingEditor_)
        editor_->setFocus(event->reason());
}

bool TCustomGrid::focusNextPrevChild(bool next) {
    // The editor stands in for the grid in the focus chain.
    if (EditorMode() && Focused()) {
        const QScopedValueRollback leaving(leavingEditor_, true);
        setFocus();
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}

TInplaceEdit* TCustomGrid::CreateEditor() {
    return new TInplaceEdit(*this);
}

bool TCustomGrid::CanEditShow() {
    return options_.testFlag(Editing) && !options_.testFlag(RowSelect) &&
           (editorWanted_ || options_.testFlag(AlwaysShowEditor)) && Col() >= FixedCols() && Row() >= FixedRows();
}

bool TCustomGrid::EditorMode() const {
    return editor_ && !editor_->isHidden();
}

void TCustomGrid::ShowEditor() {
    editorWanted_ = true;
    UpdateEditor();
    if (EditorMode())
        SetLeftCol(cols_.FirstShowing(Col(), ClientWidth()));
}

void TCustomGrid::ShowEditorChar(QChar key) {
    ShowEditor();
    if (EditorMode() && !editor_->KeyPress(key))
        editor_->Type(key == '\b' ? QString() : QString(key));
}

void TCustomGrid::HideEditor() {
    editorWanted_ = false;
    editedCell_.reset();
    if (!EditorMode())
        return;
    if (IsActiveControl()) {
        const QScopedValueRollback leaving(leavingEditor_, true);
        setFocus();
    }
    editor_->hide();
    InvalidateRow(Row());
}

void TCustomGrid::InvalidateEditor() {
    editedCell_.reset();
    UpdateEditor();
}

void TCustomGrid::UpdateEditor() {
    if (!CanEditShow())
        return HideEditor();
    if (!editor_)
        editor_ = CreateEditor();
    PlaceEditor();
    if (editedCell_ != current_) {
        editedCell_ = current_;
        editor_->UpdateContents();
        editor_->SelectAll();
    }
    editor_->show();
    if (window()->focusWidget() == this)
        editor_->setFocus();
}

void TCustomGrid::PlaceEditor() {
    // Scrolled out of view it shrinks to nothing, and so keeps the keyboard and the text.
    if (editor_)
        editor_->setGeometry(CellRect(Col(), Row()) & QRect(QPoint(), maximumViewportSize()));
}
