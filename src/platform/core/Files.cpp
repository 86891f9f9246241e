#include "platform/core/Files.h"

#include <QFile>
#include <QSaveFile>

#include "platform/core/Exception.h"

QByteArray ReadFile(const QString& fileName) {
    QFile file(fileName);
    const QByteArray contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw EStreamError(QString("Не удалось прочитать файл %1: %2").arg(fileName, file.errorString()));
    return contents;
}

namespace {

EStreamError WriteError(const QString& fileName, const QFileDevice& file) {
    return EStreamError(QString("Не удалось записать файл %1: %2").arg(fileName, file.errorString()));
}

}  // namespace

void ReplaceFile(const QString& fileName, const QByteArray& contents) {
    QSaveFile file(fileName);
    // The flush is ours because commit() overlooks a failure of its own last write.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.flush() || !file.commit())
        throw WriteError(fileName, file);
}

void AppendToFile(const QString& fileName, const QByteArray& contents) {
    QFile file(fileName);
    // Unbuffered, so that all that a failed write leaves is in the file, to be cut off.
    if (!file.open(QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        throw WriteError(fileName, file);
    const qint64 oldSize = file.size();
    if (file.write(contents) == contents.size() && file.flush())
        return;
    const EStreamError error = WriteError(fileName, file);
    file.resize(oldSize);
    throw error;
}
