// Routines for any data set: a search record by record, and the layout of the fields in the settings.
#pragma once

#include "platform/core/CustomIniFile.h"
#include "platform/data/DataSet.h"

namespace kit {

// Also true for a closed data set.
bool IsDataSetEmpty(const TDataSet& dataSet);

// Looks at the current record, then at all from the first on. Stays where it is when none matches.
bool DataSetLocateThrough(TDataSet& dataSet, const QString& keyFields, const QVariant& keyValues,
                          TLocateOptions options = {});

// The class name of the form that owns the data set, or else the data set's own name.
QString DataSetSectionName(const TDataSet& dataSet);

// Each field's index, display width and visibility. An empty section stands for DataSetSectionName.
void SaveFields(const TDataSet& dataSet, TCustomIniFile& iniFile, const QString& section = {});
void RestoreFields(TDataSet& dataSet, const TCustomIniFile& iniFile, const QString& section, bool restoreVisible);

}  // namespace kit
