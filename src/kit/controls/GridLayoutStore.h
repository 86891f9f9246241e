// Keeps the order and the widths of a data grid's own columns in a section of the settings: one key for each column,
// "<grid name>.<field name>=<index>,<width>".
#pragma once

#include <QString>

class TCustomIniFile;
class TDBGrid;

namespace kit {

void SaveColumns(const TDBGrid& grid, TCustomIniFile& ini, const QString& section);
// What is missing or no number stays as it is.
void RestoreColumns(TDBGrid& grid, const TCustomIniFile& ini, const QString& section);

}  // namespace kit
