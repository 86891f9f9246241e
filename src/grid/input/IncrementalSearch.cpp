#include "grid/input/IncrementalSearch.h"

#include <QScopedValueRollback>

#include "grid/DataGrid.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Application.h"

namespace grid {

TIncrementalSearch::TIncrementalSearch(TCustomDataGrid& grid) : grid_(grid) {
    pause_.setSingleShot(true);
    pause_.setInterval(IncSearchPause);
    QObject::connect(&pause_, &QTimer::timeout, &pause_, GuardedSlot([this] { Stop(); }));
}

bool TIncrementalSearch::Running() const {
    return grid_.Interaction().searchText.has_value();
}

bool TIncrementalSearch::Possible() const {
    return grid_.ActiveDataSet() && grid_.SelectedColumn();
}

void TIncrementalSearch::Start() {
    if (Running() || !Possible())
        return;
    grid_.WritePendingEdit();
    Show({});
    grid_.HideEditor();
}

void TIncrementalSearch::Append(const QString& text) {
    Start();
    if (Running())
        Find(*grid_.Interaction().searchText + text, 0);
}

void TIncrementalSearch::RemoveLast() {
    QString text = *grid_.Interaction().searchText;
    text.chop(!text.isEmpty() && text.back().isLowSurrogate() ? 2 : 1);
    Find(text, 0);
}

void TIncrementalSearch::FindAgain(int step) {
    Find(QString(*grid_.Interaction().searchText), step);
}

void TIncrementalSearch::Find(const QString& wanted, int step) {
    const QString before = *grid_.Interaction().searchText;
    const bool found = (step == 0 && Matches(wanted)) || Seek(wanted, step);
    Show(found ? wanted : before);
    pause_.start();
}

bool TIncrementalSearch::Matches(const QString& wanted) const {
    return grid_.SelectedColumn()->CellDisplayText().startsWith(wanted, Qt::CaseInsensitive);
}

bool TIncrementalSearch::Seek(const QString& wanted, int step) {
    const QScopedValueRollback seeking(seeking_, true);
    TDataSet& dataSet = *grid_.ActiveDataSet();
    dataSet.CheckBrowseMode();
    const TControlsDisabled quiet(dataSet);
    const TBookmark place = dataSet.Bookmark();
    if (step == 0) {
        dataSet.First();
        if (Matches(wanted))
            return true;
    }
    while (dataSet.MoveBy(step < 0 ? -1 : 1) != 0) {
        if (Matches(wanted))
            return true;
    }
    dataSet.GotoBookmark(place);
    return false;
}

void TIncrementalSearch::Show(const QString& found) {
    record_ = grid_.DataSet()->Bookmark();
    dataCol_ = grid_.SelectedIndex();
    grid_.Interaction().searchText = found;
    grid_.InvalidateRow(grid_.Row());
}

void TIncrementalSearch::Stop() {
    if (!Running())
        return;
    pause_.stop();
    grid_.Interaction().searchText.reset();
    grid_.InvalidateRow(grid_.Row());
    if (grid_.Has(dgAlwaysShowEditor))
        grid_.ShowEditor();
}

void TIncrementalSearch::FollowCurrentCell() {
    if (Running() && !seeking_ &&
        (!Possible() || grid_.DataSet()->Bookmark() != record_ || grid_.SelectedIndex() != dataCol_))
        Stop();
}

}  // namespace grid
