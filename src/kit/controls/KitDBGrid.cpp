#include "kit/controls/KitDBGrid.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>

#include "kit/controls/GridLayoutStore.h"
#include "kit/data/KitDataUtils.h"
#include "kit/settings/KitSettings.h"
#include "kit/utils/KitDrawing.h"
#include "platform/ui/grid/BookmarkList.h"
#include "platform/ui/grid/GridDataLink.h"
#include "platform/ui/grid/InplaceEdit.h"

namespace kit {
namespace {

constexpr int MarkerMargin = 3;

QMouseEvent AsLeftButton(QEvent::Type type, const QMouseEvent& event) {
    return {type, event.position(), event.globalPosition(), Qt::LeftButton, event.buttons(), event.modifiers()};
}

}  // namespace

TKitDBGrid::TKitDBGrid(QWidget* parent) : TDBGrid(parent) {
    TDBGrid::SetOptions(Options() & ~dgTabs);
    const auto canStore = [this] { return !objectName().isEmpty() && iniLink_.IniObject() && DataLink().DataSet(); };
    connect(&iniLink_, &TIniLink::OnSave, this, [this, canStore] {
        if (canStore())
            SaveLayout(*iniLink_.IniObject(), LinkSection());
    });
    connect(&iniLink_, &TIniLink::OnLoad, this, [this, canStore] {
        if (canStore())
            RestoreLayout(*iniLink_.IniObject(), LinkSection());
    });
}

TKitDBGrid::~TKitDBGrid() {
    DetachLink();
}

void TKitDBGrid::SetOptions(TDBGridOptions options) {
    TDBGrid::SetOptions(options);
    if (!MultiSelect())
        SelectedRows().Clear();
}

void TKitDBGrid::SetShowGlyphs(bool show) {
    showGlyphs_ = show;
    Invalidate();
}

void TKitDBGrid::SetTitleButtons(bool on) {
    titleButtons_ = on;
    Invalidate();
}

void TKitDBGrid::SetFixedCols(int count) {
    fixedCols_ = std::max(count, 0);
    LayoutChanged();
}

int TKitDBGrid::FixedDataCols() {
    if (!ActiveDataSet())
        return 0;
    fixedCols_ = std::min(fixedCols_, int(Columns().size()) - 1);
    return fixedCols_;
}

void TKitDBGrid::SetRowsHeight(int height) {
    if (height == RowsHeight())
        return;
    rowsHeight_ = height;
    LayoutChanged();
}

void TKitDBGrid::MeasureRows() {
    if (!rowsHeight_)
        return TDBGrid::MeasureRows();
    SetDefaultRowHeight(*rowsHeight_);
    if (TitleOffset() > 0)
        SetRowHeight(0, TitleLevels() * (*rowsHeight_ + 2));
}

QString TKitDBGrid::LinkSection() const {
    const QString root = iniLink_.RootSection();
    if (HasOwnColumns())
        return root + GetDefaultSection(this);
    return root.isEmpty() ? root : root + DataSetSectionName(*DataLink().DataSet());
}

void TKitDBGrid::SaveLayout(TCustomIniFile& ini, const QString& section) {
    if (HasOwnColumns())
        SaveColumns(*this, ini, section.isEmpty() ? GetDefaultSection(this) : section);
    else if (TDataSet* dataSet = DataLink().DataSet())
        SaveFields(*dataSet, ini, section);
}

void TKitDBGrid::RestoreLayout(const TCustomIniFile& ini, const QString& section) {
    if (HasOwnColumns())
        RestoreColumns(*this, ini, section.isEmpty() ? GetDefaultSection(this) : section);
    else if (TDataSet* dataSet = DataLink().DataSet())
        RestoreFields(*dataSet, ini, section, false);
}

void TKitDBGrid::DrawTitle(QPainter& painter, int dataCol, const QRect& rect) {
    if (!titleButtons_)
        return TDBGrid::DrawTitle(painter, dataCol, rect);
    const bool down = pressed_ && pressedColumn_ == dataCol;
    TFont font = TitleFontOf(dataCol);
    TColor background = TitleColor(dataCol);
    TSortMarker marker = smNone;
    if (TField* field = ColumnField(dataCol); field && OnGetBtnParams)
        OnGetBtnParams(field, font, background, marker, down);

    painter.fillRect(rect, background.ToQColor());
    DrawCellEdge(painter, rect, down);
    const QRect face = rect.adjusted(1, 1, -1, -1);
    const QPoint shift = down ? QPoint(1, 1) : QPoint();
    QRect captionRoom = face;
    if (const TGridPicture picture = PictureOf(marker)) {
        const int room = picture.size.width() + 2 * MarkerMargin;
        const int left = isRightToLeft() ? face.x() : face.x() + face.width() - room;
        const QPoint corner(left + MarkerMargin, face.y() + (face.height() - picture.size.height()) / 2);
        if (face.contains(QRect(corner + shift, picture.size)))
            picture.Draw(painter, corner + shift);
        captionRoom -= isRightToLeft() ? QMargins(room, 0, 0, 0) : QMargins(0, 0, room, 0);
    }
    if (captionRoom.isEmpty())
        return;
    painter.setClipRect(captionRoom);
    painter.setFont(font.ToQFont());
    painter.setPen(font.Color().ToQColor());
    // The caption stands where a plain title has it, above the text of the cells.
    DrawCellLine(painter, captionRoom.adjusted(-1, -1, 1, 1).translated(shift), TitleCaption(dataCol),
                 Columns()[dataCol].Title.Alignment, layoutDirection());
}

void TKitDBGrid::GetCellParams(TField* field, TFont& font, TColor& background, bool highlight) {
    if (OnGetCellParams) {
        OnGetCellParams(field, font, background, highlight);
    } else if (OnGetCellProps) {
        const auto [textColor, cellColor] = std::pair(font.Color(), background);
        OnGetCellProps(field, font, background);
        if (highlight) {
            font.SetColor(textColor);
            background = cellColor;
        }
    }
}

TGridPicture TKitDBGrid::FieldPicture(const TField* field) const {
    if (!showGlyphs_ || !field)
        return {};
    const bool editedAsText = field->IsBlob() && !ReadOnly() && field->OnGetText && field->OnSetText;
    return editedAsText ? TGridPicture() : PictureOf(field->DataType());
}

void TKitDBGrid::DrawValue(QPainter& painter, const QRect& rect, const TField& field, TAlignment alignment) {
    const TGridPicture picture = FieldPicture(&field);
    if (!picture)
        return TDBGrid::DrawValue(painter, rect, field, alignment);
    const QSize spare = rect.size() - picture.size;
    picture.Draw(painter, rect.topLeft() + QPoint(spare.width() / 2, spare.height() / 2));
}

bool TKitDBGrid::RowIsSelected() const {
    return MultiSelect() && SelectedRows().CurrentRowSelected();
}

std::optional<TIndicator> TKitDBGrid::Indicator(bool currentRecord) const {
    if (ActiveDataSet()->State() == dsBrowse && RowIsSelected())
        return currentRecord ? TIndicator::MultiArrow : TIndicator::MultiDot;
    return TDBGrid::Indicator(currentRecord);
}

bool TKitDBGrid::HighlightCell(TGridDrawState state) const {
    return TDBGrid::HighlightCell(state) || RowIsSelected();
}

bool TKitDBGrid::CanEditShow() {
    bool allowEdit = TDBGrid::CanEditShow() && !FieldPicture(SelectedField());
    if (allowEdit && OnShowEditor)
        OnShowEditor(SelectedField(), allowEdit);
    return allowEdit;
}

TInplaceEdit* TKitDBGrid::CreateEditor() {
    TInplaceEdit* editor = TDBGrid::CreateEditor();
    connect(editor, &TInplaceEdit::OnChange, this, &TKitDBGrid::EditChange);
    return editor;
}

bool TKitDBGrid::RecordKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool arrow = !control && (key == Qt::Key_Up || key == Qt::Key_Down);
    if (MultiSelect() && arrow && ActiveDataSet()->State() == dsBrowse) {
        if (modifiers.testFlag(Qt::ShiftModifier)) {
            StepSelecting(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
        selectionAnchor_.reset();
        if (clearSelection_)
            SelectedRows().Clear();
    }
    const bool dropped = SelectedRows().Count() > 0 && KeyDropsSelection(key, control);
    if (dropped)
        SelectedRows().Clear();
    return TDBGrid::RecordKey(key, modifiers) || dropped;
}

bool TKitDBGrid::KeyDropsSelection(int key, bool control) const {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return control;
    case Qt::Key_Home:
    case Qt::Key_End:
        return control || HomeMovesRecord();
    case Qt::Key_Left:
    case Qt::Key_Right:
        return !control && Options().testFlag(dgRowSelect);
    case Qt::Key_Insert:
        return !control && CanAppend();
    default:
        return false;
    }
}

void TKitDBGrid::StepSelecting(int step) {
    TBookmarkList& rows = SelectedRows();
    const TBookmark leaving = rows.CurrentRow();
    if (!selectionAnchor_) {
        rows.SetCurrentRowSelected(true);
        selectionAnchor_ = leaving;
    } else if (rows.Compare(selectionAnchor_, leaving) * step > 0) {
        rows.SetCurrentRowSelected(false);
    }
    step > 0 ? NextRecord() : PriorRecord();
    rows.SetCurrentRowSelected(true);
}

void TKitDBGrid::RowClicked(Qt::KeyboardModifiers modifiers) {
    if (!MultiSelect())
        return;
    selectionAnchor_.reset();
    if (modifiers.testFlag(Qt::ControlModifier))
        return SelectedRows().SetCurrentRowSelected(!RowIsSelected());
    SelectedRows().Clear();
    SelectedRows().SetCurrentRowSelected(clearSelection_);
}

void TKitDBGrid::TabWrapped() {
    SelectedRows().Clear();
}

// However the selection was emptied, a run cannot go on from a row that is no longer part of it.
void TKitDBGrid::SelectedRowsChanged() {
    if (SelectedRows().Count() == 0)
        selectionAnchor_.reset();
}

void TKitDBGrid::WheelStep(int step) {
    if (AcquireFocus())
        TDBGrid::WheelStep(step);
}

void TKitDBGrid::CheckButton(int col, TField* field, bool& enabled) {
    if (col < 0 || col >= Columns().size())
        enabled = false;
    else if (OnCheckButton)
        OnCheckButton(col, field, enabled);
}

int TKitDBGrid::TitleAt(QPoint point) const {
    const TGridCoord cell = MouseCoord(point);
    return cell.IsValid() && cell.row < TitleOffset() ? cell.col - IndicatorOffset() : -1;
}

void TKitDBGrid::mousePressEvent(QMouseEvent* event) {
    StopTracking();
    const int col = TitleAt(event->pos());
    if (titleButtons_ && ActiveDataSet() && col >= 0 && !ExpandButtonAt(event->pos())) {
        if (event->button() == Qt::RightButton && Options().testFlag(dgColumnResize)) {
            swapButtons_ = true;
            QMouseEvent press = AsLeftButton(QEvent::MouseButtonPress, *event);
            return TDBGrid::mousePressEvent(&press);
        }
        if (event->button() == Qt::LeftButton && SizingAt(event->pos()) == TGridState::Normal)
            return PressTitleButton(col);
    }
    TDBGrid::mousePressEvent(event);
    // Titles that do not size columns take part in the selection as the current row would.
    const TGridCoord cell = MouseCoord(event->pos());
    if (cell.IsValid() && cell.row < TitleOffset() && event->type() == QEvent::MouseButtonPress &&
        event->button() == Qt::LeftButton && !Options().testFlag(dgColumnResize) && ActiveDataSet() && AcquireFocus())
        RowClicked(event->modifiers());
}

void TKitDBGrid::PressTitleButton(int col) {
    bool enabled = true;
    CheckButton(col, ColumnField(col), enabled);
    if (!enabled)
        return MessageBeep();
    pressedColumn_ = col;
    SetPressed(true);
}

void TKitDBGrid::mouseMoveEvent(QMouseEvent* event) {
    if (pressedColumn_ >= 0)
        SetPressed(TitleAt(event->pos()) == pressedColumn_);
    TDBGrid::mouseMoveEvent(event);
}

void TKitDBGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && std::exchange(swapButtons_, false)) {
        QMouseEvent release = AsLeftButton(QEvent::MouseButtonRelease, *event);
        return TDBGrid::mouseReleaseEvent(&release);
    }
    const int col = pressedColumn_;
    if (col < 0 || event->button() != Qt::LeftButton)
        return TDBGrid::mouseReleaseEvent(event);
    StopTracking();
    if (TitleAt(event->pos()) == col)
        TitleBtnClick(col, ColumnField(col));
}

bool TKitDBGrid::viewportEvent(QEvent* event) {
    // The desktop asks for the context menu on the very press that has begun a drag.
    if (event->type() == QEvent::ContextMenu && swapButtons_) {
        event->accept();
        return true;
    }
    return TDBGrid::viewportEvent(event);
}

void TKitDBGrid::SetPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed)
        InvalidateRow(0);
}

void TKitDBGrid::StopTracking() {
    pressedColumn_ = -1;
    SetPressed(false);
}

void TKitDBGrid::Scroll(int distance) {
    StopTracking();
    TDBGrid::Scroll(distance);
}

void TKitDBGrid::TopLeftChanged() {
    StopTracking();
    TDBGrid::TopLeftChanged();
}

void TKitDBGrid::CancelMode() {
    StopTracking();
    swapButtons_ = false;
    TDBGrid::CancelMode();
}

}  // namespace kit
