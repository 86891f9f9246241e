// Drives a data set through random moves and edits, and compares it and a link's window with a plain list at each step.
#pragma once

#include "platform/data/DataSet.h"

// What the storage under test does with its records.
struct TWalkRules {
    // Records stand in the order of RANK, then in the order of their making; otherwise where they were put.
    bool SortedByRank = false;
    // Whether Insert puts a record before the current one, and not at the end.
    bool InsertsInPlace = false;
};

// The data set is open and empty, with the integer fields TAG and RANK. While Filtered, it hides ranks below 3.
void WalkAgainstModel(TDataSet& dataSet, TWalkRules rules, unsigned seed);
