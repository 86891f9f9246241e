// What must hold whatever the user has done. A breach is a fatal failure of the test.
#pragma once

class QString;
class TMainForm;

// The board, its history, the journal and the menus agree. Holds under an open dialog too.
void CheckGame(TMainForm& form);
// No dialog has left an edit, a transaction or a working copy behind.
void CheckNothingIsPending(TMainForm& form);
// The file is whole, the book holds only legal moves, and every game replays to its end.
void CheckDatabase(const QString& fileName);
