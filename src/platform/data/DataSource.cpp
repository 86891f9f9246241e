#include "platform/data/DataSource.h"

#include <QPointer>

#include "platform/data/DataLink.h"

TDataSource::TDataSource(TDataSet* dataSet, QObject* parent) : QObject(parent) {
    SetDataSet(dataSet);
}

TDataSource::~TDataSource() {
    while (!links_.isEmpty())
        links_.last()->SetDataSource(nullptr);
    SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_)
        return;
    // The links pass through being inactive, which makes them let go of the old fields.
    if (dataSet_) {
        dataSet_->sources_.removeOne(this);
        dataSet_ = nullptr;
        ForEachLink([](TDataLink& link) { link.UpdateState(); });
    }
    if (dataSet) {
        dataSet_ = dataSet;
        dataSet_->sources_.append(this);
        ForEachLink([](TDataLink& link) { link.UpdateState(); });
    }
}

TDataSetState TDataSource::State() const {
    return dataSet_ ? dataSet_->State() : dsInactive;
}

bool TDataSource::IsLinkedTo(const TDataSet* dataSet) const {
    for (const TDataSource* source = this; source && source->dataSet_; source = source->dataSet_->MasterSource()) {
        if (source->dataSet_ == dataSet)
            return true;
    }
    return false;
}

void TDataSource::ForEachLink(const std::function<void(TDataLink&)>& action) {
    // A link that is told may attach or destroy others, or this very source.
    const QPointer alive(this);
    for (TDataLink* link : QList(links_)) {
        if (alive && links_.contains(link))
            action(*link);
    }
}
