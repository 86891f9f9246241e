#include "kit/data/KitDataUtils.h"

#include <algorithm>

#include <QRegularExpression>

#include "platform/core/Numbers.h"
#include "platform/data/RecordKey.h"

namespace kit {

namespace {

// Wider than any screen; a damaged file must not make a grid overflow its sums.
constexpr int MaxDisplayWidth = 10'000;

QString KeyOf(const TField& field) {
    return field.DataSet()->objectName() + field.FieldName();
}

}  // namespace

bool IsDataSetEmpty(const TDataSet& dataSet) {
    return !dataSet.Active() || (dataSet.Bof() && dataSet.Eof());
}

bool DataSetLocateThrough(TDataSet& dataSet, const QString& keyFields, const QVariant& keyValues,
                          TLocateOptions options) {
    dataSet.CheckBrowseMode();
    if (dataSet.IsEmpty())
        return false;
    const TRecordKey key(dataSet.FieldList(keyFields), keyValues, options);
    if (key.Matches())
        return true;

    const TControlsDisabled disabled(dataSet);
    const TBookmark start = dataSet.Bookmark();
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        if (key.Matches())
            return true;
    }
    dataSet.GotoBookmark(start);
    return false;
}

QString DataSetSectionName(const TDataSet& dataSet) {
    const QObject* const owner = dataSet.parent();
    // Not the meta-object's name, which is that of the base class while a form saves from its destructor.
    return owner && owner->inherits("TForm") ? owner->property("ClassName").toString() : dataSet.objectName();
}

void SaveFields(const TDataSet& dataSet, TCustomIniFile& iniFile, const QString& section) {
    const QString place = section.isEmpty() ? DataSetSectionName(dataSet) : section;
    for (const TField* field : dataSet.Fields()) {
        iniFile.WriteString(place, KeyOf(*field),
                            QString::asprintf("%d,%d,%d", field->Index(), field->DisplayWidth(), field->Visible()));
    }
}

void RestoreFields(TDataSet& dataSet, const TCustomIniFile& iniFile, const QString& section, bool restoreVisible) {
    static const QRegularExpression Delimiters("[ ,]");
    const QString place = section.isEmpty() ? DataSetSectionName(dataSet) : section;
    const TControlsDisabled disabled(dataSet);
    const QList<TField*> fields = dataSet.Fields();
    QList<int> wantedIndices;
    for (TField* field : fields) {
        const QStringList words = iniFile.ReadString(place, KeyOf(*field)).split(Delimiters, Qt::SkipEmptyParts);
        wantedIndices.append(StoredIntDef(words.value(0), field->Index()));
        if (words.size() > 1)
            field->SetDisplayWidth(std::min(StoredIntDef(words[1], field->DisplayWidth()), MaxDisplayWidth));
        if (restoreVisible)
            field->SetVisible(StoredIntDef(words.value(2), field->Visible()) != 0);
    }
    for (int index = 0; index < fields.size(); ++index) {
        if (const qsizetype first = wantedIndices.indexOf(index); first >= 0)
            fields[first]->SetIndex(index);
    }
}

}  // namespace kit
