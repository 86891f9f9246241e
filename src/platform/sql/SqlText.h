// The SQL functions by which texts are ordered and searched; SQLite's own know the case of Latin letters only. They
// appear in statements and never in a schema, so that any SQLite tool can read, write and check the file.
#pragma once

#include <QString>

struct sqlite3;

// Adds sort_key(text), which orders in the Russian alphabet without regard to case, and fold_case(text).
// Returns SQLite's result code.
int AddTextFunctions(sqlite3* handle);

// The name of a table or column as it may stand in a statement, whatever it holds.
QString QuotedName(QString name);
