// Lets a failed expectation show Qt's values as text. It is among the precompiled headers of the tests.
#pragma once

#include <ostream>

#include <QColor>
#include <QDebug>
#include <QRect>
#include <QVariant>

#define PRINT_THROUGH_QDEBUG(Type)                              \
    inline void PrintTo(const Type& value, std::ostream* out) { \
        *out << QDebug::toString(value).toStdString();          \
    }

PRINT_THROUGH_QDEBUG(QString)
PRINT_THROUGH_QDEBUG(QByteArray)
PRINT_THROUGH_QDEBUG(QVariant)
PRINT_THROUGH_QDEBUG(QPoint)
PRINT_THROUGH_QDEBUG(QSize)
PRINT_THROUGH_QDEBUG(QRect)
PRINT_THROUGH_QDEBUG(QColor)
