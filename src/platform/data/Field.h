// One column of a data set: what it holds, how it is shown, and its value in the current record. The data set owns it.
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>

#include "platform/core/Alignment.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataTypes.h"

class TDataSet;

struct TFieldDef {
    QString Name{};
    TFieldType Type = ftUnknown;
    // In characters for a string, in bytes for ftBytes and ftVarBytes; 0 is no limit.
    int Size = 0;
    // Empty and 0 leave the label and the width to the name and the type.
    QString Label{};
    int Width = 0;
    bool Visible = true;
    // The parts of an object field (ftADT). Each becomes a field of the data set, named "OBJECT.PART".
    std::vector<TFieldDef> ChildDefs{};
};

// Shows ResultField of the record of DataSet whose LookupKeyFields equal our KeyFields. Names are separated by ";".
struct TLookupDef {
    QString KeyFields{};
    TDataSet* DataSet = nullptr;
    QString LookupKeyFields{};
    QString ResultField{};
};

class TField : public QObject {
    Q_OBJECT

public:
    TDataSet* DataSet() const { return dataSet_; }
    QString FieldName() const { return def_.Name; }
    TFieldType DataType() const { return def_.Type; }
    TFieldKind FieldKind() const { return kind_; }
    int Size() const { return def_.Size; }
    // The place among the data set's fields, which may change, and the place in a TRecord, which does not.
    int Index() const;
    void SetIndex(int index);
    int Slot() const { return slot_; }

    bool IsString() const;
    bool IsInteger() const;
    bool IsFloat() const;
    bool IsDateTime() const;
    // Memos count as blobs.
    bool IsBlob() const;

    // An object field stores nothing itself: its value is the list of its children's, or null when they all are.
    bool IsObject() const { return def_.Type == ftADT; }
    const QList<TField*>& ChildFields() const { return children_; }
    TField* ParentField() const { return parent_; }

    QString KeyFields() const { return lookup_.KeyFields; }
    TDataSet* LookupDataSet() const;
    QString LookupKeyFields() const { return lookup_.LookupKeyFields; }
    QString LookupResultField() const { return lookup_.ResultField; }

    // Null is an invalid variant. Otherwise the type decides: QString, qint64, bool, double (dates too) or QByteArray.
    QVariant Value() const;
    bool IsNull() const { return !Value().isValid(); }
    // Null reads as empty, 0 or false.
    QString AsString() const;
    int AsInteger() const;
    bool AsBoolean() const;
    double AsFloat() const;
    TDateTime AsDateTime() const;
    QByteArray AsBytes() const;

    // Takes whatever converts to the field's type, such as "25.12.2004" for a date; throws EConvertError otherwise.
    void SetValue(const QVariant& value);
    void SetAsString(const QString& value) { SetValue(value); }
    void SetAsInteger(int value) { SetValue(value); }
    void SetAsBoolean(bool value) { SetValue(value); }
    void SetAsFloat(double value) { SetValue(value); }
    void SetAsDateTime(TDateTime value) { SetValue(value); }
    void Clear() { SetValue({}); }

    // What a cell shows, and what an editor starts with and hands back.
    QString DisplayText() const;
    QString Text() const;
    void SetText(const QString& text);
    bool IsValidChar(QChar character) const;

    // False for a read-only, calculated or lookup field, and when the data set cannot be modified.
    bool CanModify() const;
    // Asks the controls that show the field to take the focus.
    void FocusControl();

    QString DisplayLabel() const;
    void SetDisplayLabel(const QString& label);
    QString DisplayName() const { return DisplayLabel(); }
    // In characters.
    int DisplayWidth() const;
    void SetDisplayWidth(int width);
    bool Visible() const { return def_.Visible; }
    void SetVisible(bool visible);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // A picture for FormatFloat, or a QDateTime format for dates and times.
    QString DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format);
    QString EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask);
    // Significant digits of a float without a display format.
    int Precision() const { return precision_; }
    void SetPrecision(int digits);
    bool Currency() const { return currency_; }
    void SetCurrency(bool currency);

    // These replace the field's own conversion to and from text.
    std::function<QString(bool displayText)> OnGetText;
    std::function<void(const QString& text)> OnSetText;
    // Sees a value before it is stored and throws to refuse it.
    std::function<void(const QVariant& value)> OnValidate;

private:
    friend class TFieldSet;
    TField(TDataSet& dataSet, const TFieldDef& def, TFieldKind kind, const TLookupDef& lookup, int slot);

    QVariant Converted(TFieldType type, const QVariant& value) const;
    QString OwnText(bool displayText) const;
    QVariant ObjectValue() const;
    template <typename T>
    void SetLayoutProperty(T& property, const T& value);

    TDataSet* dataSet_;
    TFieldDef def_;
    TFieldKind kind_;
    int slot_;
    TField* parent_ = nullptr;
    QList<TField*> children_;
    TLookupDef lookup_;
    // Null once lookup_.DataSet is gone.
    QPointer<QObject> lookupAlive_;
    TAlignment alignment_;
    bool readOnly_ = false;
    QString displayFormat_;
    QString editMask_;
    int precision_ = 15;
    bool currency_;
};
