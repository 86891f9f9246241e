// The cells under a column's data: each shows a text, a field of the current record, or a total of the sum list.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "grid/columns/ColumnTypes.h"
#include "grid/columns/DefaultedFont.h"

namespace grid {

class TColumn;
class TDBSum;

class TColumnFooter {
public:
    explicit TColumnFooter(TColumn& column);
    virtual ~TColumnFooter() = default;
    Q_DISABLE_COPY_MOVE(TColumnFooter)

    TColumn& Column() const { return column_; }
    void Assign(const TColumnFooter& source);
    void RestoreDefaults();

    // Until set: the column's alignment, and the grid's FooterColor and FooterFont.
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment);
    TColor Color() const;
    void SetColor(TColor color);
    TFont* Font() const { return font_.Get(); }
    void SetFont(const TFont& font) { font_.Set(font); }
    bool FontAssigned() const { return font_.Assigned(); }

    bool EndEllipsis() const { return endEllipsis_; }
    void SetEndEllipsis(bool ellipsis);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);

    TFooterValueType ValueType() const { return valueType_; }
    void SetValueType(TFooterValueType type);
    // Empty for the column's own field.
    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    QString TotalledFieldName() const;
    // The text of fvtStaticText.
    QString Value() const { return value_; }
    void SetValue(const QString& value);

    // The footer's item in the grid's sum list; null unless it shows a sum, an average or a count.
    TDBSum* Total() const;
    // Adds, changes or removes that item, as the value type and the field now ask.
    void UpdateTotal();
    void DropTotal();

private:
    TColumn& column_;
    std::optional<TAlignment> alignment_;
    std::optional<TColor> color_;
    TDefaultedFont font_;
    TFooterValueType valueType_ = fvtNon;
    QString fieldName_;
    QString value_;
    TDBSum* total_ = nullptr;
    bool endEllipsis_ = false;
    bool wordWrap_ = false;
};

class TColumnFooters {
public:
    explicit TColumnFooters(TColumn& column) : column_(column) {}
    virtual ~TColumnFooters() = default;
    Q_DISABLE_COPY_MOVE(TColumnFooters)

    TColumn& Column() const { return column_; }
    int Count() const { return int(items_.size()); }
    TColumnFooter& operator[](int index) const { return *items_.at(index); }
    TColumnFooter& Add();
    void Delete(int index);
    void Clear();
    void Assign(const TColumnFooters& source);

private:
    TColumn& column_;
    std::vector<std::unique_ptr<TColumnFooter>> items_;
};

}  // namespace grid
