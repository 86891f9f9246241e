// Fills an empty database with the schema, the lists and the opening book.
#pragma once

#include <QString>

class TSqlConnection;

// From the texts in `dataFolder`. Throws when a move of the book is not legal.
void BuildMainDatabase(TSqlConnection& connection, const QString& dataFolder);
