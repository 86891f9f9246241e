// Copies, cuts, pastes and deletes a grid's selection, or with `all` every record. Whether the user may do so is asked
// beforehand, in input/EditActions.h.
#pragma once

#include <QString>

#include "grid/DataGridTypes.h"

class QIODevice;
class QMimeData;

namespace grid {

class TCustomDataGrid;

inline constexpr QLatin1String ClipboardFormatText("text/plain");
inline constexpr QLatin1String ClipboardFormatCsv("Csv");
inline constexpr QLatin1String ClipboardFormatRtf("Rich Text Format");
inline constexpr QLatin1String ClipboardFormatVCLDBIF("VCLDBIF");

// Plain text is UTF-8 with CR LF in these streams, and has the desktop's line ends on the clipboard. The clipboard
// takes all its formats at once, so they are gathered in `contents` first.
void CopyStreamToClipboard(QMimeData& contents, const QString& format, QIODevice& stream);
// Writes nothing when the clipboard lacks the format.
void ReadClipboardToStream(const QString& format, QIODevice& stream);
bool ClipboardHasGridData();

void CopyGridSelection(TCustomDataGrid& grid, bool all);
void CutGridSelection(TCustomDataGrid& grid, bool all);
void PasteToGrid(TCustomDataGrid& grid, bool all);
// Deletes the selected records, or empties the cells of a rectangle or of columns.
void DeleteGridSelection(TCustomDataGrid& grid, bool all);
// Empties the columns' cells of the current record, leaving out those that may not be modified.
void ClearSelectedCells(const TColumnsList& columns);

// Both answer yes without asking when the grid lacks dgConfirmDelete.
bool ConfirmDelete(const TCustomDataGrid& grid, const QString& question);
bool ConfirmDeleteSelection(const TCustomDataGrid& grid);

}  // namespace grid
