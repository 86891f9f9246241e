// Reads a language file: the names of its languages, then the texts of the forms in one of them. Nothing is reserved on
// the word of a count, so a damaged file costs no more than its own size.
#pragma once

#include <vector>

#include <QFile>
#include <QStringList>

#include "platform/core/Exception.h"

namespace vela {

// The file is no language file, or is shorter than its counts promise.
class ELanguageFileError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

struct TPropertyText {
    QString form;
    QString component;
    QString property;
    // A text or a string list.
    QVariant value;
};

class TLanguageFile {
public:
    // Reads the header. A file that cannot be opened throws a plain EStreamError.
    explicit TLanguageFile(const QString& fileName);

    const QStringList& Languages() const { return languages_; }
    // Reads the rest, once. Entries without their three names or without a line for the language are left out.
    std::vector<TPropertyText> ReadTexts(int language);

private:
    QByteArray ReadBytes(qint64 count);
    template <class T>
    T ReadNumber();
    QString ReadLngString();
    bool ReadSignature();

    QFile file_;
    QStringList languages_;
};

}  // namespace vela
