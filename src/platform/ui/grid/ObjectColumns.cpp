#include "platform/ui/grid/ObjectColumns.h"

#include <algorithm>

#include "platform/data/DataSet.h"

namespace {

bool InObjectView(const TField* field) {
    return field && field->DataSet()->ObjectView();
}

// In the order that the user has given them.
QList<TField*> VisibleChildren(const TField& object) {
    QList<TField*> children = object.ChildFields();
    children.removeIf([](const TField* child) { return !child->Visible(); });
    std::ranges::sort(children, {}, &TField::Index);
    return children;
}

bool IsVisible(const TField* field) {
    return !field || (field->Visible() && IsVisible(field->ParentField()));
}

}  // namespace

int TitleLevel(const TField* field) {
    return InObjectView(field) && field->ParentField() ? TitleLevel(field->ParentField()) + 1 : 0;
}

std::vector<TObjectTitle> ObjectTitles(const QList<const TField*>& fields) {
    std::vector<TObjectTitle> titles;
    for (int col = 0; col < fields.size(); ++col) {
        if (!InObjectView(fields[col]))
            continue;
        if (!VisibleChildren(*fields[col]).isEmpty())
            titles.push_back({fields[col], col, col, false});
        for (const TField* object = fields[col]->ParentField(); object; object = object->ParentField()) {
            const auto run = std::ranges::find_if(titles, [&](const TObjectTitle& title) {
                return title.field == object && title.expanded && title.lastCol == col - 1;
            });
            if (run != titles.end())
                run->lastCol = col;
            else
                titles.push_back({object, col, col, true});
        }
    }
    return titles;
}

QList<const TField*> TObjectColumns::DefaultFields(const TDataSet& dataSet) const {
    QList<const TField*> shown;
    for (const TField* field : dataSet.Fields()) {
        if (IsVisible(field) && (dataSet.ObjectView() ? !field->ParentField() : !field->IsObject()))
            AddShown(*field, shown);
    }
    return shown;
}

void TObjectColumns::AddShown(const TField& field, QList<const TField*>& shown) const {
    const QList<TField*> children = expanded_.contains(field.FieldName()) ? VisibleChildren(field) : QList<TField*>();
    if (children.isEmpty())
        shown.append(&field);
    for (const TField* child : children)
        AddShown(*child, shown);
}

void TObjectColumns::SetExpanded(const TField& object, bool expanded, TDBGridColumns& columns) {
    const QString name = object.FieldName();
    const auto makesWay = [&](const TDBGridColumn& column) {
        return expanded ? column.FieldName.compare(name, Qt::CaseInsensitive) == 0
                        : column.FieldName.startsWith(name + '.', Qt::CaseInsensitive);
    };
    const qsizetype place = std::ranges::find_if(columns, makesWay) - columns.begin();
    if (place == columns.size() || (expanded && VisibleChildren(object).isEmpty()))
        return;

    TDBGridColumns coming = (expanded ? childColumns_ : objectColumns_).take(name);
    if (coming.isEmpty() && expanded) {
        for (const TField* child : VisibleChildren(object))
            coming.append({.FieldName = child->FieldName()});
    } else if (coming.isEmpty()) {
        coming.append({.FieldName = name});
    }
    TDBGridColumns going;
    std::ranges::copy_if(columns, std::back_inserter(going), makesWay);
    (expanded ? objectColumns_ : childColumns_).insert(name, going);
    columns.removeIf(makesWay);
    columns = columns.first(place) + coming + columns.sliced(place);

    if (expanded)
        expanded_.insert(name);
    else
        expanded_.remove(name);
}
