// A control's connection to a data source. It hears what happens to the data set, and holds a window of up to
// BufferCount records that follows the current one. A control derives from it and overrides the notifications.
#pragma once

#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"

class TDataLink {
public:
    TDataLink() = default;
    // Sends no notification.
    virtual ~TDataLink();
    Q_DISABLE_COPY_MOVE(TDataLink)

    // Becomes null when the source is destroyed.
    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const { return source_ ? source_->DataSet() : nullptr; }
    bool Active() const { return active_; }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // The record is being edited or inserted, and the link is not read-only.
    bool Editing() const { return editing_; }
    // Puts the record into edit where the link, the source and the data set allow it; returns Editing.
    bool Edit();
    // Calls UpdateData, with Updating true meanwhile.
    void UpdateRecord();
    bool Updating() const { return updating_; }

    // The rows that the control can show; at least 1. Setting it refills the window without a notification.
    int BufferCount() const { return bufferCount_; }
    void SetBufferCount(int count);
    // The rows in the window, a record being inserted among them; 0 for an empty or closed data set.
    int RecordCount() const { return int(rows_.size()); }
    // The row of the current record, from 0.
    int ActiveRecord() const { return activeRow_; }
    // Makes the fields and the bookmark show that row while the result lives; a row outside the window is all null.
    //     const auto view = link.ViewRow(row);
    //     Draw(field->DisplayText());
    // The link must be active.
    [[nodiscard]] TRecordView ViewRow(int row) const;

protected:
    // Active has changed. When the data set is closed or replaced, pointers to its fields must be dropped here.
    virtual void ActiveChanged() {}
    virtual void EditingChanged() {}
    // Fields were moved, or their looks changed.
    virtual void LayoutChanged() { DataSetChanged(); }
    // Any row of the window may have changed.
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    // Another record is current, and the window has moved `distance` rows towards the end (0: it has not moved).
    virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
    // One field of the current record has changed, or any when null. A lookup field is told after its key field.
    virtual void RecordChanged(TField* /*field*/) {}
    // Write what was typed into the fields now.
    virtual void UpdateData() {}
    // The data set is about to leave its record.
    virtual void CheckBrowseMode() {}
    // A control that shows the field takes the focus and sets `field` to null.
    virtual void FocusControl(TField*& /*field*/) {}

private:
    friend class TDataSet;
    friend class TDataSource;
    friend class TField;

    void UpdateState();
    void Detach();
    void FillWindow(int wantedRow);
    void FollowChange(bool jumped);
    int FollowScroll(int distance);

    TDataSource* source_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
    bool updating_ = false;
    int bufferCount_ = 1;
    std::vector<TRecord> rows_;
    int activeRow_ = 0;
};
