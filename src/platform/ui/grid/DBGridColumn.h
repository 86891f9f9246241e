// A column of the plain data grid. What is left unset follows the column's field, or the grid.
//     {.FieldName = "NAME", .Width = 60, .Alignment = taCenter, .Title = {.Caption = "Имя"}}
#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "platform/core/Alignment.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

struct TDBGridTitle {
    std::optional<QString> Caption{};
    TAlignment Alignment = taLeftJustify;
    std::optional<TColor> Color{};
    std::optional<TFont> Font{};
};

struct TDBGridColumn {
    QString FieldName{};
    std::optional<int> Width{};
    std::optional<TAlignment> Alignment{};
    std::optional<TColor> Color{};
    std::optional<TFont> Font{};
    bool ReadOnly = false;
    TDBGridTitle Title{};
};

using TDBGridColumns = QList<TDBGridColumn>;
