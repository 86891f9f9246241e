// Whole files in and out. Both functions throw EStreamError with the file's name and the reason.
#pragma once

#include <QByteArray>
#include <QString>

QByteArray ReadFile(const QString& fileName);

// Replaces or creates the file atomically: after a failure or a crash the old contents are still whole.
void ReplaceFile(const QString& fileName, const QByteArray& contents);
