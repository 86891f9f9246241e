// Stands between a data set and its controls, so that all of them can be switched to another data set at once.
// Data set, source and links may be destroyed in any order.
#pragma once

#include <functional>

#include <QList>
#include <QObject>

#include "platform/data/DataTypes.h"

class TDataLink;
class TDataSet;

class TDataSource : public QObject {
    Q_OBJECT

public:
    explicit TDataSource(TDataSet* dataSet = nullptr, QObject* parent = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    TDataSetState State() const;

    // Whether a control may put the record into edit by itself.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }

    // True when our data set is a detail of `dataSet`, directly or through others, or is `dataSet` itself.
    bool IsLinkedTo(const TDataSet* dataSet) const;

private:
    friend class TDataLink;
    friend class TDataSet;

    void ForEachLink(const std::function<void(TDataLink&)>& action);

    TDataSet* dataSet_ = nullptr;
    QList<TDataLink*> links_;
    bool autoEdit_ = true;
};
