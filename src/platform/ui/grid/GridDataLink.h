// A data grid's link to its data source: it keeps the map from the grid's columns to the fields, and turns what happens
// to the data set into calls on the grid, which owns it.
#pragma once

#include <vector>

#include "platform/data/DataLink.h"

class TRecordGrid;

class TGridDataLink : public TDataLink {
public:
    explicit TGridDataLink(TRecordGrid& grid) : grid_(grid) {}

    // Whether MapField takes a name that no field has, leaving a gap in the map; otherwise it throws.
    bool AllowMissingFields() const { return allowMissingFields_; }
    void SetAllowMissingFields(bool allow) { allowMissingFields_ = allow; }
    // Appends to the map. The link must be active.
    bool MapField(const QString& fieldName);
    void ClearFieldMap() { map_.clear(); }
    int FieldCount() const { return int(map_.size()); }
    // Null for a gap and for an index outside the map.
    TField* MappedField(int index) const;
    bool UsesDefaultFields() const;

    // The grid holds an edit that is not yet written to the record.
    bool Modified() const { return modified_; }
    void SetModified() { modified_ = true; }
    // Takes back the grid's edit, or the record's when the grid holds none.
    void ResetEdit();

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void EditingChanged() override;
    void FocusControl(TField*& field) override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;

private:
    TRecordGrid& grid_;
    std::vector<int> map_;  // indexes into the data set's fields
    bool allowMissingFields_ = false;
    bool modified_ = false;
};
