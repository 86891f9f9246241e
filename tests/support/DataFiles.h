// The data files as the build makes them, for test programs that link data_files.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// "COUNT02.mdb" and "COUNT03.mdb" can be had too.
inline void CopyDataFiles(const QString& folder, const QStringList& names = {"morvandel.mdb"}) {
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(QDir(DATA_FILES_DIR).filePath(name), QDir(folder).filePath(name)));
}
