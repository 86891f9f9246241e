#include "database/dialogs/DialogParts.h"

#include <algorithm>

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "grid/DataGrid.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Pictures.h"

namespace {

// The lines of a title cell, and some air beside its text.
constexpr int TitleMargin = 8;

// A column that holds less than its title would cut it, and not tell what it holds.
int TitleWidth(const grid::TColumn& column) {
    return QFontMetrics(column.Title().Font()->ToQFont()).horizontalAdvance(column.Title().Caption()) + TitleMargin;
}

}  // namespace

grid::TDataGrid* CreateGrid(TDataSource& source, std::initializer_list<TGridColumn> columns) {
    auto* grid = new grid::TDataGrid;
    grid->SetFlat(true);
    // The frame of the edits around it.
    grid->setFrameShape(QFrame::StyledPanel);
    grid->SetOptions((grid->Options() | dgAlwaysShowSelection) & ~TDBGridOptions(dgTabs));
    grid->SetRowLines(1);
    grid->SetRowHeight(4);
    grid->SetTitleLines(1);
    grid->SetTitleHeight(4);
    grid->VertScrollBar().SetTracking(true);
    grid->ColumnDefValues().SetEndEllipsis(true);
    grid->ColumnDefValues().SetToolTips(true);
    for (const TGridColumn& definition : columns) {
        grid::TColumn& column = grid->Columns().Add(definition.Field);
        column.SetWidth(definition.Width);
        column.SetMinWidth(definition.MinWidth);
        column.SetWordWrap(false);
        if (const TField* field = source.DataSet()->FindField(definition.Field); field && field->IsInteger()) {
            column.SetAlignment(taCenter);
            column.Title().SetAlignment(taCenter);
        }
        if (definition.ReadOnly)
            column.SetReadOnly(true);
    }
    grid->SetAutoFitColWidths(true);
    grid->SetDataSource(&source);
    // However narrow the window, as at a large scale, where the columns share less room.
    for (grid::TColumn* column : grid->Columns().Items())
        column->SetMinWidth(std::max(column->MinWidth(), TitleWidth(*column)));
    return grid;
}

grid::TDataGrid* CreateChoiceGrid(TDataSource& source, std::initializer_list<TGridColumn> columns) {
    grid::TDataGrid* grid = CreateGrid(source, columns);
    grid->SetOptions(grid->Options() | dgRowSelect);
    grid->SetReadOnly(true);
    return grid;
}

grid::TDataGrid* CreateMovesGrid(TDataSource& source) {
    // A mark's cell has room for its name beside the button of its list.
    constexpr int LeastMarkWidth = 52;
    grid::TDataGrid* grid = CreateGrid(source, {{"MOVE_NUM", 30, true},
                                                {"WHITE_MOVE", 60, true},
                                                {"WHITE_SCORE_NAME", 15, false, LeastMarkWidth},
                                                {"BLACK_MOVE", 60, true},
                                                {"BLACK_SCORE_NAME", 15, false, LeastMarkWidth}});
    grid->SetAllowedOperations(grid::alopUpdate);
    // Typing a mark drops the list of marks.
    for (const int mark : {2, 4})
        grid->Columns()[mark].SetAutoDropDown(true);
    return grid;
}

QWidget* CreateCaptionPanel(const QString& caption, const QString& icon) {
    auto* panel = new QWidget;
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* label = new QLabel(caption);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(QFontInfo(font).pointSizeF() * 1.2);
    label->setFont(font);
    auto* image = new QLabel;
    image->setPixmap(SvgPixmap(QString(":/icons/%1.svg").arg(icon), {32, 32}));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 8, 12, 8);
    row->addWidget(label, 1);
    row->addSpacing(24);
    row->addWidget(image);
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedHeight(1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(line);
    return panel;
}

void AddLabelled(QGridLayout& layout, int row, int column, const QString& label, QWidget* control, int span) {
    auto* caption = new QLabel(label);
    if (column > 0)
        caption->setIndent(12);
    layout.addWidget(caption, row, column);
    layout.addWidget(control, row, column + 1, 1, span);
    caption->setBuddy(control);
}

void EndEdit(const TForm& form, TDataSet& dataSet) {
    if (form.ModalResult() == mrOk)
        dataSet.CheckBrowseMode();
    else
        dataSet.Cancel();
}

void MakeGridDialog(TForm& form, grid::TDataGrid& grid) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    form.SetCancelButton(buttons->button(QDialogButtonBox::Close));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &form, GuardedSlot(&form, &TForm::Close));
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(&grid, 1);
    layout->addWidget(buttons);

    QObject::connect(&form, &TForm::OnShow, &grid, qOverload<>(&QWidget::setFocus));
    QObject::connect(&form, &TForm::OnClose, &grid, [&grid] {
        // There is no Cancel button: an edit that is refused has to go, or the dialog could never be closed.
        const auto dropRefused = qScopeGuard([&] { grid.DataSet()->Cancel(); });
        grid.DataSet()->CheckBrowseMode();
    });
}
