// Whole files in and out, and more at the end of one. Each throws EStreamError with the file's name and the reason.
#pragma once

#include <QByteArray>
#include <QString>

QByteArray ReadFile(const QString& fileName);

// Replaces or creates the file atomically: after a failure or a crash the old contents are still whole.
void ReplaceFile(const QString& fileName, const QByteArray& contents);

// Adds to the end of a file that exists, in place: it stays the one file that its other names show, and a folder that
// may not be written is no obstacle. After a failure the file is cut back to its old length.
void AppendToFile(const QString& fileName, const QByteArray& contents);
