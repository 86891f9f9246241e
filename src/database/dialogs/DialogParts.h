// What the database dialogs are put together from, so that they all look and behave alike.
#pragma once

#include <initializer_list>

#include <QString>

class QGridLayout;
class QWidget;
class TDataSet;
class TDataSource;
class TForm;

namespace grid {
class TDataGrid;
}

struct TGridColumn {
    const char* Field;
    // The columns fill the grid's width in the ratio of these.
    int Width;
    bool ReadOnly = false;
    int MinWidth = 0;
};

grid::TDataGrid* CreateGrid(TDataSource& source, std::initializer_list<TGridColumn> columns);
// For picking a row, which cannot be changed.
grid::TDataGrid* CreateChoiceGrid(TDataSource& source, std::initializer_list<TGridColumn> columns);
// For a game's moves, of which only the marks can be changed.
grid::TDataGrid* CreateMovesGrid(TDataSource& source);

// A light band for the top of a dialog. `icon` is one of the command icons, such as "db-game-list".
QWidget* CreateCaptionPanel(const QString& caption, const QString& icon);

// Puts a label into `column` and the control into the `span` columns after it.
void AddLabelled(QGridLayout& layout, int row, int column, const QString& label, QWidget* control, int span = 1);

// For a dialog that closes: OK posts what is being edited, anything else drops it.
void EndEdit(const TForm& form, TDataSet& dataSet);

// Fills a dialog that is nothing but a grid. Closing it posts what is being edited.
void MakeGridDialog(TForm& form, grid::TDataGrid& grid);
