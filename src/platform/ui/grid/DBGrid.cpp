#include "platform/ui/grid/DBGrid.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOption>

#include "platform/ui/Application.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/grid/GridDataLink.h"

namespace {

constexpr int CellPadding = 4;
constexpr int ExpandButtonWidth = 16;

int DigitWidth(const TFont& font) {
    return std::max(QFontMetrics(font.ToQFont()).horizontalAdvance('0'), 1);
}

int CharactersIn(int width, const TFont& font) {
    return std::max(qRound(double(width - CellPadding) / DigitWidth(font)), 1);
}

int LineHeight(const TFont& font) {
    return QFontMetrics(font.ToQFont()).height();
}

}  // namespace

TDBGrid::TDBGrid(QWidget* parent) : TRecordGrid(parent), titleFont_(*Font()) {
    connect(&titleFont_, &TFont::OnChange, this, &TDBGrid::LayoutChanged);
    TDBGrid::LayoutChanged();
}

TDBGrid::~TDBGrid() {
    DetachLink();
}

void TDBGrid::SetColumns(const TDBGridColumns& columns) {
    columns_ = columns;
    ownColumns_ = !columns.empty();
    objectColumns_ = {};
    LayoutChanged();
    InvalidateEditor();
}

void TDBGrid::SetExpanded(const TField& object, bool expanded) {
    if (DataLink().Modified())
        DataLink().UpdateRecord();
    objectColumns_.SetExpanded(object, expanded, columns_);
    LayoutChanged();
    InvalidateEditor();
}

TField* TDBGrid::ColumnField(int dataCol) const {
    return DataLink().MappedField(dataCol);
}

int TDBGrid::ColumnWidth(int dataCol) const {
    const TDBGridColumn& column = columns_[dataCol];
    const TField* field = ColumnField(dataCol);
    if (column.Width || !field)
        return column.Width.value_or(DefaultColWidth());
    const int captionWidth = QFontMetrics(TitleFontOf(dataCol).ToQFont()).horizontalAdvance(TitleCaption(dataCol));
    return std::max(field->DisplayWidth() * DigitWidth(column.Font.value_or(*Font())), captionWidth) + CellPadding;
}

QString TDBGrid::TitleCaption(int dataCol) const {
    const TField* field = ColumnField(dataCol);
    return columns_[dataCol].Title.Caption.value_or(field ? field->DisplayLabel() : columns_[dataCol].FieldName);
}

const TFont& TDBGrid::TitleFontOf(int dataCol) const {
    const std::optional<TFont>& own = columns_[dataCol].Title.Font;
    return own ? *own : titleFont_;
}

void TDBGrid::SetDefaultDrawing(bool draw) {
    defaultDrawing_ = draw;
    Invalidate();
}

void TDBGrid::LayoutChanged() {
    if (layingOut_)
        return;
    const QScopedValueRollback layingOut(layingOut_, true);
    if (!ownColumns_)
        MakeDefaultColumns();
    DataLink().ClearFieldMap();
    DataLink().SetAllowMissingFields(true);
    if (ActiveDataSet()) {
        for (const TDBGridColumn& column : std::as_const(columns_))
            DataLink().MapField(column.FieldName);
    }
    FindObjectTitles();

    SetColCount(IndicatorOffset() + int(columns_.size()));
    SetFixedCols(IndicatorOffset() + FixedDataCols());
    if (IndicatorOffset() > 0)
        SetColWidth(0, IndicatorWidth);
    for (int dataCol = 0; dataCol < columns_.size(); ++dataCol) {
        const int col = dataCol + IndicatorOffset();
        SetColWidth(col, ColumnWidth(dataCol));
        SetTabStop(col, col >= FixedCols() && CanChangeColumn(dataCol));
    }
    if (ColAxis().IsHidden(Col()))
        SetCol(ColAxis().Step(Col(), 0));

    MeasureRows();
    UpdateRowCount();
    UpdateActive();
    Invalidate();
}

void TDBGrid::MakeDefaultColumns() {
    const TDBGridColumns former = std::exchange(columns_, {});
    const TDataSet* dataSet = ActiveDataSet();
    for (const TField* field : dataSet ? objectColumns_.DefaultFields(*dataSet) : QList<const TField*>()) {
        // A field knows its width in whole characters only; the exact one that the user gave it stays while they agree.
        const auto sized = std::ranges::find_if(former, [&](const TDBGridColumn& column) {
            return column.FieldName == field->FieldName() && column.Width &&
                   CharactersIn(*column.Width, *Font()) == field->DisplayWidth();
        });
        columns_.append(sized != former.end() ? *sized : TDBGridColumn{.FieldName = field->FieldName()});
    }
    if (columns_.empty())
        columns_.append(TDBGridColumn());
}

void TDBGrid::FindObjectTitles() {
    QList<const TField*> fields;
    titleLevels_ = 1;
    for (int dataCol = 0; dataCol < columns_.size(); ++dataCol) {
        fields.append(ColumnField(dataCol));
        titleLevels_ = std::max(titleLevels_, TitleLevel(fields.last()) + 1);
    }
    objectTitles_ = TitleOffset() > 0 ? ObjectTitles(fields) : std::vector<TObjectTitle>();
}

int TDBGrid::TitleTop(int level) const {
    return level * RowAxis().Pitch(0) / titleLevels_;
}

QRect TDBGrid::TitleRect(const TObjectTitle& title) const {
    QRect rect = BoxRect(title.firstCol + IndicatorOffset(), 0, title.lastCol + IndicatorOffset(), 0);
    const int level = TitleLevel(title.field);
    rect.setTop(TitleTop(level));
    if (title.expanded)
        rect.setBottom(TitleTop(level + 1) - RowAxis().LineWidth() - 1);
    return rect;
}

QRect TDBGrid::ExpandButtonRect(const TObjectTitle& title) const {
    const QRect rect = TitleRect(title);
    const QSize size(std::min(ExpandButtonWidth, rect.width()), rect.height());
    return QStyle::alignedRect(layoutDirection(), Qt::AlignTrailing, size, rect);
}

const TObjectTitle* TDBGrid::ExpandButtonAt(QPoint point) const {
    const auto found = std::ranges::find_if(objectTitles_, [&](const TObjectTitle& title) {
        return !TitleRect(title).isEmpty() && ExpandButtonRect(title).contains(point);
    });
    return found == objectTitles_.end() || SizingAt(point) != TGridState::Normal ? nullptr : &*found;
}

void TDBGrid::MeasureRows() {
    int lineHeight = LineHeight(*Font());
    int titleHeight = 0;
    for (int dataCol = 0; dataCol < columns_.size(); ++dataCol) {
        if (const std::optional<TFont>& font = columns_.at(dataCol).Font)
            lineHeight = std::max(lineHeight, LineHeight(*font));
        titleHeight = std::max(titleHeight, LineHeight(TitleFontOf(dataCol)));
    }
    SetDefaultRowHeight(lineHeight + CellPadding);
    if (TitleOffset() > 0)
        SetRowHeight(0, titleLevels_ * (titleHeight + CellPadding));
}

void TDBGrid::ColWidthsChanged() {
    for (int dataCol = 0; !layingOut_ && dataCol < columns_.size(); ++dataCol) {
        const int width = ColWidth(dataCol + IndicatorOffset());
        if (width == ColumnWidth(dataCol))
            continue;
        columns_[dataCol].Width = width;
        if (TField* field = ColumnField(dataCol); field && !ownColumns_)
            field->SetDisplayWidth(CharactersIn(width, *Font()));
    }
}

void TDBGrid::ColumnMoved(int from, int to) {
    TField* moved = ColumnField(from - IndicatorOffset());
    const TField* displaced = ColumnField(to - IndicatorOffset());
    columns_.move(from - IndicatorOffset(), to - IndicatorOffset());
    if (!ownColumns_ && moved && displaced)
        moved->SetIndex(displaced->Index());
    LayoutChanged();
}

void TDBGrid::Paint(QPainter& painter, const QRect& area) {
    TRecordGrid::Paint(painter, area);
    for (const TObjectTitle& title : objectTitles_)
        DrawObjectTitle(painter, title);
    if (Options().testFlag(dgRowSelect) && defaultDrawing_ && Focused())
        DrawFocusRect(painter, BoxRect(FixedCols(), Row(), ColCount() - 1, Row()));
}

void TDBGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) {
    const int dataCol = col - IndicatorOffset();
    const int dataRow = row - TitleOffset();
    if (dataRow < 0 && dataCol >= 0)
        return DrawColumnTitle(painter, dataCol, rect);
    const bool fixed = state.testFlag(TCellState::Fixed);
    if (fixed)
        painter.fillRect(rect, FixedColor().ToQColor());
    if (dataRow >= 0 && ActiveDataSet()) {
        const auto view = DataLink().ViewRow(dataRow);
        if (dataCol < 0)
            DrawIndicatorCell(painter, dataRow, rect);
        else
            DrawDataCell(painter, dataCol, rect, state);
    }
    if (fixed && HasAllLines())
        DrawCellEdge(painter, rect, false);
}

// Leaves room for the titles of object fields above, and for an expand button.
void TDBGrid::DrawColumnTitle(QPainter& painter, int dataCol, QRect rect) {
    const TField* field = ColumnField(dataCol);
    rect.setTop(TitleTop(TitleLevel(field)));
    const auto folded = [&](const TObjectTitle& title) { return title.field == field && !title.expanded; };
    if (std::ranges::any_of(objectTitles_, folded))
        rect = Mirrored(Mirrored(rect).adjusted(0, 0, -ExpandButtonWidth, 0));
    if (!rect.isEmpty())
        DrawTitle(painter, dataCol, rect);
}

void TDBGrid::DrawTitle(QPainter& painter, int dataCol, const QRect& rect) {
    DrawPlainTitle(painter, rect, columns_.at(dataCol).Title, TitleCaption(dataCol));
}

void TDBGrid::DrawPlainTitle(QPainter& painter, const QRect& rect, const TDBGridTitle& title, const QString& caption) {
    const TFont& font = title.Font ? *title.Font : titleFont_;
    painter.fillRect(rect, title.Color.value_or(FixedColor()).ToQColor());
    painter.setFont(font.ToQFont());
    painter.setPen(font.Color().ToQColor());
    DrawCellLine(painter, rect, caption, title.Alignment, layoutDirection());
    if (HasAllLines())
        DrawCellEdge(painter, rect, false);
}

void TDBGrid::DrawObjectTitle(QPainter& painter, const TObjectTitle& title) {
    const QRect rect = TitleRect(title);
    if (rect.isEmpty())
        return;
    const QRect button = ExpandButtonRect(title);
    painter.save();
    if (title.expanded) {
        if (const QColor line = LineColor(0, 0, Qt::Horizontal); line.isValid())
            painter.fillRect(rect.adjusted(0, 0, 0, RowAxis().LineWidth()), line);
        painter.setClipRect(rect);
        DrawPlainTitle(painter, Mirrored(Mirrored(rect).adjusted(0, 0, -button.width(), 0)), {},
                       title.field->DisplayLabel());
    }
    painter.fillRect(button, clBtnFace.ToQColor());
    DrawCellEdge(painter, button, false);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = button.adjusted(2, 2, -2, -2);
    const bool pointsLeft = title.expanded != isRightToLeft();
    style()->drawPrimitive(pointsLeft ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight, &arrow,
                           &painter);
    painter.restore();
}

std::optional<TIndicator> TDBGrid::Indicator(bool currentRecord) const {
    if (!currentRecord)
        return std::nullopt;
    const TDataSetState state = ActiveDataSet()->State();
    return state == dsEdit ? TIndicator::Edit : state == dsInsert ? TIndicator::Insert : TIndicator::Arrow;
}

void TDBGrid::DrawIndicatorCell(QPainter& painter, int dataRow, const QRect& rect) {
    const std::optional<TIndicator> mark = Indicator(dataRow == DataLink().ActiveRecord());
    if (!mark)
        return;
    const QPoint corner(rect.x() + rect.width() - IndicatorSize.width() - (isRightToLeft() ? 1 : 2),
                        rect.y() + (rect.height() - IndicatorSize.height()) / 2);
    const bool onDark = qGray(FixedColor().ToQColor().rgb()) < 128;
    DrawIndicator(painter, corner, *mark, onDark ? Qt::white : Qt::black, isRightToLeft());
}

bool TDBGrid::HighlightCell(TGridDrawState state) const {
    return state.testFlag(TCellState::Selected) && (Options().testFlag(dgAlwaysShowSelection) || Focused());
}

void TDBGrid::DrawDataCell(QPainter& painter, int dataCol, const QRect& rect, TGridDrawState state) {
    const TDBGridColumn& column = columns_.at(dataCol);
    TField* field = ColumnField(dataCol);
    const bool highlight = HighlightCell(state);
    TFont font = column.Font.value_or(*Font());
    TColor background = state.testFlag(TCellState::Fixed) ? FixedColor() : column.Color.value_or(Color());
    if (highlight) {
        font.SetColor(clHighlightText);
        background = clHighlight;
    }
    GetCellParams(field, font, background, highlight);

    painter.fillRect(rect, background.ToQColor());
    painter.setBrush(background.ToQColor());
    painter.setFont(font.ToQFont());
    painter.setPen(font.Color().ToQColor());
    if (defaultDrawing_ && field)
        DrawValue(painter, rect, *field, column.Alignment.value_or(field->Alignment()));
    if (OnDrawDataCell && !ownColumns_)
        OnDrawDataCell(painter, rect, field, state);
    if (OnDrawColumnCell)
        OnDrawColumnCell(painter, rect, dataCol, state);
    if (defaultDrawing_ && highlight && !Options().testFlag(dgRowSelect) && IsActiveControl())
        DrawFocusRect(painter, rect);
}

void TDBGrid::DrawValue(QPainter& painter, const QRect& rect, const TField& field, TAlignment alignment) {
    DrawCellLine(painter, rect, field.DisplayText(), alignment, layoutDirection());
}

bool TDBGrid::CanChangeColumn(int dataCol) const {
    const TField* field = ColumnField(dataCol);
    return field && !columns_[dataCol].ReadOnly && !field->ReadOnly() && !field->IsObject() &&
           field->FieldKind() == fkData;
}

bool TDBGrid::CanEditModify() {
    if (!CanModifyData() || !CanChangeColumn(SelectedIndex()))
        return false;
    // The text of a blob is only its name, unless the field has its own way to take a text.
    if (SelectedField()->IsBlob() && !SelectedField()->OnSetText)
        return false;
    if (!DataLink().Edit())
        return false;
    DataLink().SetModified();
    return true;
}

bool TDBGrid::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Escape && GridState() != TGridState::Normal)
        return TRecordGrid::KeyDown(key, modifiers);
    return ActiveDataSet() && CanGridAcceptKey(key, modifiers) && !modifiers.testFlag(Qt::AltModifier) &&
           RecordKey(key, modifiers);
}

bool TDBGrid::RecordKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Tab:
        if (!WantsKey(key, modifiers))
            return false;
        if (TabToColumn(!modifiers.testFlag(Qt::ShiftModifier)))
            TabWrapped();
        return true;
    case Qt::Key_Insert:
        if (control || modifiers.testFlag(Qt::ShiftModifier) || !CanAppend())
            return false;
        ActiveDataSet()->Insert();
        return true;
    case Qt::Key_Delete:
        if (control)
            ConfirmAndDelete();
        return control;
    case Qt::Key_Escape:
        return CancelEditing();
    case Qt::Key_F2:
        ShowEditor();
        return EditorMode();
    default:
        return NavigateByKey(key, control);
    }
}

// False when there is nothing to cancel, so that Escape can close the dialog.
bool TDBGrid::CancelEditing() {
    const bool closesEditor = EditorMode() && !Options().testFlag(dgAlwaysShowEditor);
    const bool editing = ActiveDataSet()->Editing();
    DataLink().ResetEdit();
    if (closesEditor)
        HideEditor();
    return editing || closesEditor;
}

void TDBGrid::ConfirmAndDelete() {
    if (!CanModifyData() || (ActiveDataSet()->Bof() && ActiveDataSet()->Eof()))
        return;
    if (!Options().testFlag(dgConfirmDelete) ||
        Application().MessageBox(DeleteQuestion(), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
            QMessageBox::Yes)
        DeleteRecords();
}

bool TDBGrid::KeyPress(QChar key) {
    if (key == '\r' && DataLink().Modified())
        DataLink().UpdateRecord();
    return TRecordGrid::KeyPress(key);
}

void TDBGrid::mousePressEvent(QMouseEvent* event) {
    if (!AcquireFocus())
        return;
    const TGridCoord cell = MouseCoord(event->pos());
    const bool left = event->button() == Qt::LeftButton;
    if (const TObjectTitle* title = left ? ExpandButtonAt(event->pos()) : nullptr)
        return SetExpanded(*title->field, !title->expanded);
    if (cell.row < TitleOffset() || (left && event->type() == QEvent::MouseButtonDblClick)) {
        // Sizing and moving lay the grid out anew, which an unwritten edit would not survive.
        if (DataLink().Modified())
            DataLink().UpdateRecord();
        return TRecordGrid::mousePressEvent(event);
    }
    if (!ActiveDataSet())
        return;
    const bool wasCurrent = cell == TGridCoord{Col(), Row()};
    MoveToRow(cell.row);
    if (cell.col >= FixedCols())
        MoveCol(cell.col);
    if (!left)
        return;
    RowClicked(event->modifiers());
    if (wasCurrent && !event->modifiers().testFlag(Qt::ControlModifier))
        ShowEditor();
}
