// How a column shows the value of its field, whether it may be changed, and how a change reaches the data set: as text,
// through a pick list or key list, through a lookup, or as a check box. TColumn is the front of most of these.
#pragma once

#include <QVariant>

#include "grid/columns/ColumnTypes.h"

namespace grid {

class TColumn;

TColumnKind KindOf(const TColumn& column);
// Check boxes and images: a click or a key changes the value, and there is no editor.
bool StepsWithoutEditor(const TColumn& column);
bool IsLookup(const TField* field);
// A memo whose text, not just its presence, the grid shows.
bool ShowsMemoText(const TColumn& column);

bool AllFieldsCanModify(const QList<TField*>& fields);
// The fields through which a lookup field is changed; empty when one of them is missing.
QList<TField*> KeyFieldsOf(const TField& lookup);
bool MayModify(const TColumn& column);
// Puts the record into edit and marks the grid's link modified; false when the data set refuses.
bool BeginCellEdit(const TColumn& column);

QString DisplayTextOf(const TColumn& column);
// The position of the field's text in the key list, or else NotInKeyListIndex.
int KeyPosition(const TColumn& column);
// Whether the lookup cell of the current record stands for the special row, and what it reads then.
bool ShowsSpecRow(const TColumn& column);
QString SpecRowText(const TColumn& column);

// A column that is not Boolean lists its checked values in the first line of KeyList and its unchecked ones in the
// second, separated by ";".
TCheckBoxState CheckStateOf(const TColumn& column);
QVariant ValueForCheckState(const TColumn& column, TCheckBoxState state);

void WriteValue(TColumn& column, QString text, QVariant value, bool useText);
// The record must be in edit.
void StepValue(TColumn& column, double increment);

// The built-in button and list that the editor has in this column.
TInplaceEditStyle EditStyleOf(const TColumn& column);
// The same for a cell without the editor, where a column of images shows no pick-list button.
TInplaceEditStyle CellButtonStyleOf(const TColumn& column);
int ButtonsWidthOf(const TColumn& column);

}  // namespace grid
