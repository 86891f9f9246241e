#include "platform/data/DataLink.h"

#include <algorithm>
#include <utility>

#include <QScopedValueRollback>

TDataLink::~TDataLink() {
    Detach();
}

void TDataLink::Detach() {
    if (source_)
        source_->links_.removeOne(this);
    source_ = nullptr;
}

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == source_)
        return;
    Detach();
    UpdateState();
    if (source) {
        source_ = source;
        source_->links_.append(this);
        UpdateState();
    }
}

void TDataLink::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    UpdateState();
}

bool TDataLink::Edit() {
    if (active_ && !readOnly_ && source_->AutoEdit() && DataSet()->CanModify())
        DataSet()->Edit();
    return editing_;
}

void TDataLink::UpdateRecord() {
    const QScopedValueRollback updating(updating_, true);
    UpdateData();
}

void TDataLink::UpdateState() {
    const TDataSet* const dataSet = DataSet();
    const bool active = dataSet && dataSet->Active();
    // A disabled control joins no edit, but must hear the end of its own: what it holds belongs to that record alone.
    const bool editing = active && dataSet->Editing() && !readOnly_ && (editing_ || !dataSet->ControlsDisabled());
    const bool activeChanged = std::exchange(active_, active) != active;
    const bool editingChanged = std::exchange(editing_, editing) != editing;
    if (activeChanged) {
        FillWindow(bufferCount_ / 2);
        ActiveChanged();
    }
    if (editingChanged)
        EditingChanged();
}

void TDataLink::SetBufferCount(int count) {
    count = std::max(count, 1);
    if (std::exchange(bufferCount_, count) != count)
        FillWindow(activeRow_);
}

TRecordView TDataLink::ViewRow(int row) const {
    static const TRecord NoRecord;
    TDataSet& dataSet = *DataSet();
    if (row < 0 || row >= RecordCount())
        return {dataSet, &NoRecord};
    const bool isCurrent = row == activeRow_ && !dataSet.missedChange_;
    return {dataSet, isCurrent ? nullptr : &rows_[row]};
}

void TDataLink::FillWindow(int wantedRow) {
    std::vector<TRecord> rows;
    int activeRow = 0;
    if (TDataSet* const dataSet = DataSet(); active_ && !dataSet->IsEmpty()) {
        // Near an end of the data set the window stays full, and the current record gives way.
        const int others = bufferCount_ - 1;
        std::vector<TRecord> after = dataSet->Neighbours(1, others - std::clamp(wantedRow, 0, others));
        const int room = others - int(after.size());
        rows = dataSet->Neighbours(-1, room);
        activeRow = int(rows.size());
        if (activeRow < room)
            after = dataSet->Neighbours(1, others - activeRow);
        std::ranges::reverse(rows);
        rows.push_back(dataSet->current_);
        std::ranges::move(after, std::back_inserter(rows));
    }
    rows_ = std::move(rows);
    activeRow_ = activeRow;
}

void TDataLink::FollowChange(bool jumped) {
    if (!jumped)
        return FillWindow(activeRow_);
    const auto shown = std::ranges::find(rows_, DataSet()->current_.Id, &TRecord::Id);
    FillWindow(shown != rows_.end() ? int(shown - rows_.begin()) : bufferCount_ / 2);
}

int TDataLink::FollowScroll(int distance) {
    const TRecord& current = DataSet()->current_;
    const int row = activeRow_ + distance;
    if (row >= 0 && row < RecordCount() && rows_[row].Id == current.Id) {
        rows_[row] = current;
        activeRow_ = row;
    } else {
        FillWindow(row);
    }
    return row - activeRow_;
}
