// Code page 1251, in which the program's text files and streams are written.
#pragma once

#include <QByteArray>
#include <QString>

QString FromCp1251(QByteArrayView bytes);

// A character that the code page lacks becomes '?'.
QByteArray ToCp1251(QStringView text);

// True when ToCp1251 loses nothing of the text.
bool FitsCp1251(QStringView text);
