// Free values that a form keeps in its settings section under names of their own.
#pragma once

#include <memory>
#include <vector>

#include <QVariant>

#include "kit/settings/Collection.h"

namespace kit {

class TFormPlacement;
class TStoredValues;

class TStoredValue : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QVariant Value READ Value WRITE SetValue)
    Q_PROPERTY(QString KeyString READ KeyString WRITE SetKeyString)

public:
    explicit TStoredValue(TStoredValues& collection) : collection_(collection) {}

    QString Name() const { return name_; }
    // Throws when another value of the collection has that name, in any case.
    void SetName(const QString& name);
    QString DisplayName() const { return name_.isEmpty() ? QStringLiteral("TStoredValue") : name_; }
    QVariant Value() const { return value_; }
    void SetValue(const QVariant& value) { value_ = value; }
    // When not empty, the value is stored XOR-encoded with it.
    QString KeyString() const { return keyString_; }
    void SetKeyString(const QString& key) { keyString_ = key; }

    void Save();
    // Leaves a string in the value.
    void Restore();

signals:
    // A listener may change the value: before it is stored, and after it is read.
    void OnSave(QVariant& value);
    void OnRestore(QVariant& value);

private:
    QString Encoded(const QVariant& value) const;

    TStoredValues& collection_;
    QString name_;
    QVariant value_;
    QString keyString_;
};

class TStoredValues : public TCollection {
    Q_OBJECT

public:
    // Without a storage the values are neither saved nor restored.
    explicit TStoredValues(TFormPlacement* storage = nullptr) : storage_(storage) {}

    TFormPlacement* Storage() const { return storage_; }

    int Count() const override { return int(items_.size()); }
    TStoredValue& Item(int index) const override { return *items_.at(index); }
    TStoredValue& Add() override;
    void Clear() override { items_.clear(); }
    // Copies the names, values and key strings.
    void Assign(const TStoredValues& source);
    // Without regard to case; -1 when there is no such name.
    int IndexOf(const QString& name) const;

    void SaveValues();
    void RestoreValues();

private:
    TFormPlacement* storage_;
    std::vector<std::unique_ptr<TStoredValue>> items_;
};

}  // namespace kit
