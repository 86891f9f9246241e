// A list of named values for reading: the keys in a fixed column, the values in one that takes the remaining width.
#pragma once

#include <QStringList>

#include "platform/ui/grid/StringGrid.h"

class TValueList : public TStringGrid {
    Q_OBJECT

public:
    explicit TValueList(const QStringList& keys, QWidget* parent = nullptr);

    // Both throw EInvalidGridOperation for a key that the list does not have.
    QString Value(const QString& key) const { return Cell(1, RowOf(key)); }
    void SetValue(const QString& key, const QString& value) { SetCell(1, RowOf(key), value); }

protected:
    TGridDrawState CellState(int col, int row) const override;
    void Resized() override { FitValues(); }
    void ColWidthsChanged() override { FitValues(); }

private:
    int RowOf(const QString& key) const;
    void FitValues();

    QStringList keys_;
};
