#include "kit/controls/GridLayoutStore.h"

#include <algorithm>
#include <numeric>

#include "kit/settings/KitSettings.h"
#include "kit/utils/KitStrings.h"
#include "platform/core/Numbers.h"
#include "platform/ui/grid/DBGrid.h"

namespace kit {
namespace {

// A damaged file must not make the sum of the widths overflow.
constexpr int MaxWidth = 32767;

QString KeyOf(const TDBGrid& grid, const TDBGridColumn& column) {
    return grid.objectName() + '.' + column.FieldName;
}

}  // namespace

void SaveColumns(const TDBGrid& grid, TCustomIniFile& ini, const QString& section) {
    IniEraseSection(&ini, section);
    for (int index = 0; index < grid.Columns().size(); ++index) {
        IniWriteString(&ini, section, KeyOf(grid, grid.Columns()[index]),
                       QString("%1,%2").arg(index).arg(grid.ColumnWidth(index)));
    }
}

void RestoreColumns(TDBGrid& grid, const TCustomIniFile& ini, const QString& section) {
    TDBGridColumns columns = grid.Columns();
    QList<int> wanted;
    for (int index = 0; index < columns.size(); ++index) {
        const QString value = IniReadString(&ini, section, KeyOf(grid, columns[index]));
        wanted.append(StoredIntDef(ExtractWord(1, value, u" ,"), index));
        const int width = StoredIntDef(ExtractWord(2, value, u" ,"), grid.ColumnWidth(index));
        if (width != grid.ColumnWidth(index))
            columns[index].Width = std::min(width, MaxWidth);
    }
    // Which column stands at each place, by its index before the first move.
    QList<int> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    for (int place = 0; place < columns.size(); ++place) {
        if (const auto from = order.indexOf(wanted.indexOf(place)); from >= 0) {
            order.move(from, place);
            columns.move(from, place);
        }
    }
    grid.SetColumns(columns);
}

}  // namespace kit
