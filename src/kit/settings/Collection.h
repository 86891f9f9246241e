// A list of like objects that can be stored as one property and rebuilt from the settings.
#pragma once

#include <QObject>

namespace kit {

class TCollection : public QObject {
    Q_OBJECT

public:
    virtual int Count() const = 0;
    virtual QObject& Item(int index) const = 0;
    virtual QObject& Add() = 0;
    virtual void Clear() = 0;

    // They enclose a series of changes.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
};

}  // namespace kit
