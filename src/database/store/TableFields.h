// The fields of the data module's tables and queries, with their labels and lookups. data/schema.sql has the columns.
#pragma once

class TdmBoard;

void DefineTableFields(TdmBoard& module);
