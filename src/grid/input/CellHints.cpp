#include "grid/input/CellHints.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>

#include "grid/DataGrid.h"
#include "grid/columns/ColumnValues.h"
#include "platform/ui/grid/GridDataLink.h"

namespace grid {

namespace {

// Images and check boxes have their names in the pick list.
QString HintText(const TColumn& column) {
    switch (column.GetColumnKind()) {
    case ckKeyImageList:
        return column.PickList().value(column.Field() ? column.KeyList().indexOf(column.Field()->Text()) : -1);
    case ckCheckbox:
        return column.PickList().value(column.GetCheckboxState());
    default:
        return column.CellDisplayText();
    }
}

}  // namespace

TCellHints::TCellHints(TCustomDataGrid& grid) : grid_(grid) {
    grid.viewport()->installEventFilter(this);
    connect(&grid, &TCustomGrid::OnTopLeftChanged, this, &TCellHints::Hide);
}

void TCellHints::Hide() {
    cell_ = {};
    if (window_)
        window_->hide();
}

bool TCellHints::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        Update(static_cast<QMouseEvent*>(event)->pos(), false);
        return false;
    case QEvent::ToolTip:
        return Update(static_cast<QHelpEvent*>(event)->pos(), true);
    case QEvent::MouseButtonPress:
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        Hide();
        return false;
    default:
        return false;
    }
}

bool TCellHints::Update(QPoint point, bool rested) {
    const TGridCoord cell = grid_.MouseCoord(point);
    TColumn* column = grid_.ColumnAt(cell.col - grid_.IndicatorOffset());
    const bool wanted = column && grid_.ShowHint() && QGuiApplication::mouseButtons() == Qt::NoButton &&
                        !QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier) &&
                        !(grid_.EditorMode() && cell == TGridCoord{grid_.Col(), grid_.Row()});
    if (wanted && cell == cell_)
        return true;
    std::optional<TCellHint> hint;
    if (wanted && grid_.Layout().TitleRect(column->Index()).contains(point))
        hint = TitleHint(*column, rested);
    else if (wanted && grid_.Layout().RowKind(cell.row) == TRowKind::Data && grid_.ActiveDataSet())
        hint = DataHint(*column, cell.row);
    if (!hint) {
        Hide();
        return false;
    }
    if (!window_)
        window_ = new TToolTipsWindow(*grid_.viewport());
    window_->Show(*hint);
    cell_ = cell;
    return true;
}

std::optional<TCellHint> TCellHints::TitleHint(const TColumn& column, bool rested) const {
    const TColumnTitle& title = column.Title();
    const bool atOnce = title.ToolTips() && !title.ShowsImage();
    const QRect rect = grid_.Layout().TitleRect(column.Index()) & grid_.viewport()->rect();
    TCellHint hint{title.Hint(), *grid_.Font()};
    hint.font.SetColor(clInfoText);
    hint.place = rect;
    if (!hint.text.isEmpty())
        return rested || atOnce ? std::optional(hint) : std::nullopt;
    const THeadTreeNode* leaf = grid_.Layout().Leaf(column.Index());
    hint.text = leaf ? leaf->Text : title.Caption();
    hint.wordWrap = grid_.Layout().WrapsTitles() && title.Orientation() == tohHorizontal;
    const QRect room = rect.adjusted(0, 0, -title.SortMarkerWidth(), 0);
    if (!atOnce || Fits(hint, *title.Font(), title.Orientation() == tohVertical ? room.transposed() : room))
        return std::nullopt;
    return hint;
}

std::optional<TCellHint> TCellHints::DataHint(TColumn& column, int row) const {
    if (!column.ToolTips())
        return std::nullopt;
    const auto view = grid_.DataLink().ViewRow(row - grid_.TitleOffset());
    TCellHint hint{.text = HintText(column),
                   .font = *column.Font(),
                   .background = column.Color(),
                   .alignment = StepsWithoutEditor(column) ? taLeftJustify : column.Alignment(),
                   .wordWrap = column.WordWrap() && grid_.Layout().CanWrapLines(),
                   .place = grid_.CellRect(column.Index() + grid_.IndicatorOffset(), row) & grid_.viewport()->rect()};
    grid_.GetCellParams(column, hint.font, hint.background, {});
    const int buttons = column.AlwaysShowEditButton() ? column.InCellButtonsWidth() : 0;
    if (hint.text.isEmpty() || Fits(hint, hint.font, hint.place.adjusted(0, 0, -buttons, 0)))
        return std::nullopt;
    return hint;
}

bool TCellHints::Fits(const TCellHint& hint, const TFont& font, const QRect& rect) const {
    constexpr int NoWrap = 1 << 20;
    const int width = rect.width() - 2 - grid_.Layout().TextMargin();
    const QSize size = WrappedTextSize(font.ToQFont(), hint.text, hint.wordWrap ? width : NoWrap);
    return size.width() <= width && size.height() <= rect.height();
}

}  // namespace grid
