// The small types that fields, data sets and their links share.
#pragma once

#include <optional>
#include <vector>

#include <QFlags>
#include <QVariant>

#include "platform/core/Exception.h"

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

class EFieldNotFound : public EDatabaseError {
public:
    explicit EFieldNotFound(const QString& name) : EDatabaseError(QString("Field '%1' not found").arg(name)) {}
};

// The record that was to be changed has been deleted by somebody else.
class ERecordDeleted : public EDatabaseError {
public:
    ERecordDeleted() : EDatabaseError("Эта запись уже удалена") {}
};

// clang-format off
enum TFieldType {
    ftUnknown,
    ftString, ftFixedChar, ftWideString, ftGuid,
    ftSmallint, ftInteger, ftWord, ftAutoInc, ftLargeint,
    ftBoolean,
    ftFloat, ftCurrency, ftBCD, ftFMTBcd,
    ftDate, ftTime, ftDateTime, ftTimeStamp,
    ftBytes, ftVarBytes,
    ftMemo, ftFmtMemo, ftOraClob, ftBlob, ftGraphic, ftParadoxOle, ftDBaseOle, ftTypedBinary, ftOraBlob,
    ftVariant, ftADT, ftCursor, ftReference, ftDataSet,
};
// clang-format on

enum TFieldKind { fkData, fkCalculated, fkLookup };

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum class TDataEvent { Opened, Closed, Posted, Deleted };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

// Names a record for as long as its data set stays open. Empty for no record, and for a new one that is not posted yet.
// Test with ==, but order with TDataSet::CompareBookmarks.
using TBookmark = std::optional<qint64>;

struct TRecord {
    TBookmark Id;
    // By TField::Slot; an invalid variant is null.
    std::vector<QVariant> Values;
};
