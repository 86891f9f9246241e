// The root of the program's failures. Its message is written for the user: what reaches the event loop is shown as it
// is.
#pragma once

#include <stdexcept>

#include <QString>

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

// Ends an operation without a word to the user.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// A text that is not the number, date or other value that it should be.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file or stream that cannot be opened, read or written.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};
