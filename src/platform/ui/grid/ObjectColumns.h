// How the plain data grid shows object fields: folded into one column, or expanded into the columns of their children
// under a common title.
#pragma once

#include <vector>

#include <QHash>
#include <QSet>

#include "platform/ui/grid/DBGridColumn.h"

class TDataSet;
class TField;

// The title of an object field, over its own column or over a run of its descendants'.
struct TObjectTitle {
    const TField* field;
    int firstCol;
    int lastCol;
    bool expanded;
};

// The number of titles that stand above the field's own. The field may be null.
int TitleLevel(const TField* field);
// For the fields of the data columns, null where a column has none.
std::vector<TObjectTitle> ObjectTitles(const QList<const TField*>& fields);

// Remembers which object fields are expanded, and the columns that have made way.
class TObjectColumns {
public:
    // The fields that get a column in a grid without columns of its own.
    QList<const TField*> DefaultFields(const TDataSet& dataSet) const;
    // Exchanges the object's column for its children's, or back.
    void SetExpanded(const TField& object, bool expanded, TDBGridColumns& columns);

private:
    void AddShown(const TField& field, QList<const TField*>& shown) const;

    QSet<QString> expanded_;
    // By the object's name.
    QHash<QString, TDBGridColumns> objectColumns_;
    QHash<QString, TDBGridColumns> childColumns_;
};
