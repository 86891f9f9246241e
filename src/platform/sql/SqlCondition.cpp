#include "platform/sql/SqlCondition.h"

#include <algorithm>

#include <QRegularExpression>

#include "platform/sql/SqlText.h"

void TSqlCondition::Add(const QString& term, const QVariantList& values) {
    terms_.append(term);
    values_ += values;
}

void TSqlCondition::AddFilter(const QString& filter) {
    static const QRegularExpression Comparison(
        R"(\s*(?<column>[\w.]+)\s*(?<sign><=|>=|<>|=|<|>)\s*)"
        R"((?:(?<whole>-?\d+)|(?<real>-?\d+\.\d+)|'(?<text>(?:[^']|'')*)'|NULL)(?:\s+AND\s+(?=\S)|\s*$))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (QString rest = filter.trimmed(); !rest.isEmpty();) {
        const QRegularExpressionMatch match =
            Comparison.match(rest, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch())
            throw EDatabaseError(QString("Неверное условие отбора: %1").arg(filter));
        QVariant value;
        if (match.hasCaptured("whole"))
            value = match.captured("whole").toLongLong();
        else if (match.hasCaptured("real"))
            value = match.captured("real").toDouble();
        else if (match.hasCaptured("text"))
            value = match.captured("text").replace("''", "'");
        const QString sign = match.captured("sign");
        const QString comparison = value.isValid() ? sign : sign == "=" ? "IS" : sign == "<>" ? "IS NOT" : sign;
        Add(QuotedName(match.captured("column")) + ' ' + comparison + " ?", {value});
        rest = rest.mid(match.capturedEnd());
    }
}

bool TSqlCondition::AddKey(const TRecordKey& key) {
    if (std::ranges::any_of(key.Fields(), [](const TField* field) { return field->FieldKind() != fkData; }))
        return false;
    if (!key.IsPossible()) {
        Add("FALSE");
        return true;
    }
    for (qsizetype i = 0; i < key.Fields().size(); ++i) {
        const QString column = QuotedName(key.Fields()[i]->FieldName());
        if (key.Fields()[i]->IsString())
            AddText(column, key.Values()[i].toString(), key.Options());
        else
            Add(column + " IS ?", {key.Values()[i]});
    }
    return true;
}

void TSqlCondition::AddText(const QString& column, const QString& text, TLocateOptions options) {
    const bool partial = options & loPartialKey;
    if (text.isEmpty())
        return Add(partial ? "TRUE" : QString("(%1 IS NULL OR %1 = '')").arg(column));
    const bool folded = options & loCaseInsensitive;
    const QString subject = folded ? "fold_case(" + column + ')' : column;
    Add(partial ? "instr(" + subject + ", ?) = 1" : subject + " = ?", {folded ? text.toCaseFolded() : text});
}
