// Game text files (.pvx): appends a game to one and lists the games in one. They are in code page 1251, with CR LF.
#pragma once

#include <QString>

#include "platform/core/DateTime.h"

class TDataSet;

struct TGameFileHeader {
    QString Tournament{};
    QString Place{};
    TDateTime Date = 0;
    QString Tour{};  // Empty is written as 0.
    QString White{};
    QString Black{};
    QString StartPosition{};  // Of 33 characters; empty for the initial position.
    QString ResultText{};
};

// "1 : 0", "0 : 1", "1/2 : 1/2" and "0 : 0" for the results 1 to 4.
QString GameResultText(int resultId);

// Throws EConvertError for a header that cannot be written. For whoever must know before writing anything elsewhere.
void CheckGameFileHeader(const TGameFileHeader& header);

// Adds the journal's game to the file, which is made when it is missing, and returns the game's number. After any
// failure (EConvertError, EStreamError) the file is as it was.
int AppendGameToFile(const QString& fileName, const TGameFileHeader& header, TDataSet& journal);

// The number of the file's last game; 0 when it has none. Throws EConvertError for a malformed number.
int LastEventNumber(const QString& fileName);

// Refills `games` (EVENT, WHITE, BLACK, TOURNAMENT, TOUR, PLACE, RESULT, DATE_TIME) and goes to its first row. A row's
// RecNo is the number by which the board loads that game. A missing file has no games.
void ListGameFile(const QString& fileName, TDataSet& games);
