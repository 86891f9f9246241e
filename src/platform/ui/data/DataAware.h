// The second base of every control that is bound to one field: its link, and the properties that set it up.
#pragma once

#include <utility>

#include "platform/data/FieldDataLink.h"

template <class TLink = TFieldDataLink>
class TDataAware {
public:
    // Becomes null when the source is destroyed.
    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    // Null while the data set is closed or has no such field.
    TField* Field() const { return link_.Field(); }

    void Bind(TDataSource* source, const QString& fieldName) {
        SetDataField(fieldName);
        SetDataSource(source);
    }

protected:
    template <class... TArguments>
    explicit TDataAware(TArguments&&... arguments) : link_(std::forward<TArguments>(arguments)...) {}

    TLink link_;
};
