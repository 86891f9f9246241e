// A list of integers that tells of its changes. A bad index, count or capacity throws and leaves the list as it was.
#pragma once

#include <vector>

#include <QObject>

#include "platform/core/Exception.h"

namespace vela {

class EListError : public Exception {
public:
    using Exception::Exception;
};

class TvelaIntegerList : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int Count() const { return int(items_.size()); }
    // New entries are 0.
    void SetCount(int count);
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity);

    qint32 Item(int index) const;
    void SetItem(int index, qint32 value);
    // -1 when the value is absent.
    int IndexOf(qint32 value) const;

    // Returns the index of the new entry.
    int Add(qint32 value);
    void Insert(int index, qint32 value);
    void Delete(int index);
    // Deletes the first entry with the value, and returns its index or -1.
    int Remove(qint32 value);
    void Exchange(int first, int second);
    void Move(int from, int to);
    void Clear();
    void Assign(const TvelaIntegerList& other);

signals:
    void OnAdd(TvelaIntegerList* list, qint32 value);
    void OnDelete(TvelaIntegerList* list, qint32 value);
    void OnClear();
    // The last signal of every change.
    void OnChange();

private:
    std::vector<qint32> items_;
    int capacity_ = 0;
};

}  // namespace vela
