// What the five windows inside the main window have in common: a placement that is kept in the settings file.
#pragma once

#include "kit/settings/FormStorage.h"
#include "platform/ui/Color.h"
#include "platform/ui/Form.h"

class TCustomGrid;

class TChildForm : public TForm {
    Q_OBJECT

public:
    kit::TFormStorage* const Storage;

protected:
    TChildForm(QMdiArea& area, const QString& caption, const QString& storageName);
};

// Fills the widget's background with the colour.
void SetBackground(QWidget& widget, TColor color);
void SetTextColor(QWidget& widget, TColor color);
// The width at which the grid shows all its columns, also beside a scroll bar.
int WholeWidth(const TCustomGrid& grid);
