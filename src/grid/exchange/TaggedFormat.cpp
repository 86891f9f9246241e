#include "grid/exchange/TaggedFormat.h"

#include <QtEndian>

#include "grid/columns/Column.h"
#include "platform/core/CodePage.h"

namespace grid {

namespace {

constexpr QByteArrayView Signature = "VCLDBIF";
constexpr quint8 Version = 1;

enum class TTag : quint8 { End, NoValue, Null, Integer, Float, Text, Binary };

// Null for a lookup with several key fields, which one value cannot stand for.
TField* CarriedField(const TColumn& column) {
    const QList<TField*> fields = StoringFields(column);
    return fields.size() == 1 ? fields.first() : nullptr;
}

TTag TagFor(const TField* field) {
    if (!field)
        return TTag::NoValue;
    if (field->IsNull())
        return TTag::Null;
    switch (field->DataType()) {
    case ftBoolean:
    case ftLargeint:
    case ftMemo:
    case ftOraClob:
        return TTag::Text;
    case ftBytes:
    case ftVarBytes:
    case ftWideString:
        return TTag::Binary;
    default:
        return field->IsString()                         ? TTag::Text
               : field->IsInteger()                      ? TTag::Integer
               : field->IsFloat() || field->IsDateTime() ? TTag::Float
               : field->IsBlob()                         ? TTag::Binary
                                                         : TTag::NoValue;
    }
}

template <class Number>
QByteArray BytesOf(Number number) {
    QByteArray bytes(sizeof number, Qt::Uninitialized);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

QByteArray Counted(const QByteArray& bytes) {
    return BytesOf(qint32(bytes.size())) + bytes;
}

Exception InvalidFormat() {
    return Exception("TDataGridImportAsVCLDBIF.ReadPrefix: Invalid VCLDBIF format");
}

}  // namespace

void TDataGridExportAsVCLDBIF::WritePrefix() {
    Write(Signature);
    Write(BytesOf(Version) + BytesOf(qint32(ColumnsList().size())));
    for (const TColumn* column : ColumnsList())
        Write(BytesOf(quint8(column->Visible())) + '\0');
}

void TDataGridExportAsVCLDBIF::WriteSuffix() {
    Write(BytesOf(quint8(TTag::End)));
}

void TDataGridExportAsVCLDBIF::WriteDataCell(TColumn& column, const TColCellParams&) {
    const TField* field = CarriedField(column);
    const TTag tag = TagFor(field);
    Write(BytesOf(quint8(tag)));
    if (tag == TTag::Integer)
        Write(BytesOf(qint32(field->AsInteger())));
    else if (tag == TTag::Float)
        Write(BytesOf(field->AsFloat()));
    else if (tag == TTag::Text || tag == TTag::Binary)
        Write(Counted(field->AsBytes()));
}

QByteArrayView TDataGridImportAsVCLDBIF::Take(qsizetype size) {
    if (size < 0 || size > input_.size() - position_)
        throw InvalidFormat();
    position_ += size;
    return QByteArrayView(input_).sliced(position_ - size, size);
}

template <class Number>
Number TDataGridImportAsVCLDBIF::TakeNumber() {
    return qFromLittleEndian<Number>(Take(sizeof(Number)).data());
}

void TDataGridImportAsVCLDBIF::ReadPrefix() {
    input_ = Stream().readAll();
    position_ = 0;
    if (Take(Signature.size()) != Signature)
        throw InvalidFormat();
    Take(sizeof Version);
    columnCount_ = TakeNumber<qint32>();
    for (int column = 0; column < columnCount_; ++column) {
        Take(1);
        while (TakeNumber<quint8>() != 0) {
        }
    }
    ReadValue();
    // Rows without columns would never use the values up.
    if (columnCount_ < 0 || (columnCount_ == 0 && !Eof()))
        throw InvalidFormat();
}

void TDataGridImportAsVCLDBIF::ReadValue() {
    currentValue_.reset();
    switch (TTag(TakeNumber<quint8>())) {
    case TTag::End:
        SetEof();
        break;
    case TTag::Null:
        currentValue_ = QVariant();
        break;
    case TTag::Integer:
        currentValue_ = TakeNumber<qint32>();
        break;
    case TTag::Float:
        currentValue_ = TakeNumber<double>();
        break;
    case TTag::Text:
    case TTag::Binary:
        currentValue_ = FromCp1251(Take(TakeNumber<qint32>()));
        break;
    default:
        break;
    }
}

void TDataGridImportAsVCLDBIF::ReadDataRow(const TColumnsList& columns) {
    for (int position = 0; position < columnCount_ && !Eof(); ++position)
        ReadDataCell(columns.value(position));
}

void TDataGridImportAsVCLDBIF::ReadDataCell(TColumn* column) {
    if (TField* field = column && currentValue_ ? CarriedField(*column) : nullptr; field && BeginWriting(*column))
        field->SetValue(*currentValue_);
    ReadValue();
}

}  // namespace grid
