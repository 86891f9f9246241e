// The data module over the database file and the endgame files: their connections, tables and queries, and the
// operations that write a game into the store and the book. It shows nothing; failures throw EDatabaseError.
#pragma once

#include <memory>
#include <optional>

#include <QObject>

#include "database/store/GameStore.h"
#include "platform/data/DataSource.h"
#include "platform/sql/SqlQuery.h"
#include "platform/sql/SqlStatement.h"
#include "platform/sql/SqlTable.h"

struct TBookMove {
    int ScoreID = 0;
    int DebutID = 0;
    QString DebutName;
};

class TdmBoard : public QObject {
    Q_OBJECT

public:
    // Null unless the folder has a database file, sound or not.
    static std::unique_ptr<TdmBoard> CreateIfExists(const QString& folder, TDataSet& journal);

    // Opens the files in `folder`, and never makes one. When that fails, DatabaseOpen is false and everything is
    // closed. `journal` is the move journal, and must outlive the module.
    TdmBoard(const QString& folder, TDataSet& journal);
    ~TdmBoard() override;

    // Makes the working copy of the journal, unless there is one. A `score` other than 0 becomes the mark of every
    // half-move that is not from the book.
    void CopyMovesToTmpMove(int score);
    // For a save dialog that closes. Drops an edit that is not posted.
    void EmptyTmpMove();

    // These save the working copy, each in one transaction: after a failure nothing is written and the working copy is
    // still there. `finalPosition` (the board's GetFinalPositionText) only tells apart last moves that share a text.
    void SaveLineToBook(int debutId, const QString& finalPosition);
    void SaveGame(bool saveDB, bool saveDebut, const TGameDetails& details, const QString& finalPosition);

    // Of the current row of tblGame.
    TStoredGame BuildGameText();

    // Looks a half-move of the journal up in the book. The move found is the marked one, until the next call.
    std::optional<TBookMove> MarkBookMove(const QString& position, const QString& move);
    void ForgetMarkedMove() { markedMove_.reset(); }
    // Puts tblBoard on the marked move; false when there is none. The game itself never moves tblBoard, so a dialog may
    // edit the row while the computer plays on.
    bool GoToMarkedMove();

    bool DatabaseOpen = false;
    // While DatabaseOpen is false: the file that did not open, the database or one of the endgame tables.
    QString UnopenedFile;
    // May be empty.
    TProgress ProgressBar;

    TSqlConnection dbMorvandel;
    TSqlConnection dbCount02;
    TSqlConnection dbCount03;
    TSqlConnection dbCount04;

    TSqlTable tblScore{dbMorvandel, "SCORE"};
    TSqlTable tblResult{dbMorvandel, "RESULT"};
    TSqlTable tblDebut{dbMorvandel, "DEBUT"};
    TSqlTable tblCategory{dbMorvandel, "CATEGORY"};
    TSqlTable tblSource{dbMorvandel, "SOURCE"};
    TSqlTable tblOpening{dbMorvandel, "OPENING"};
    TSqlTable tblBoard{dbMorvandel, "BOARD"};
    TSqlTable tblTmpMove{dbMorvandel, "TMP_MOVE"};
    TSqlTable tblGame{dbMorvandel, "GAME"};
    TSqlTable tblGameMoves{dbMorvandel, "GAME_MOVES"};
    TSqlTable tblSourceList{dbMorvandel, "SOURCE_LIST"};
    TSqlTable tblBoard02{dbCount02, "BOARD"};
    TSqlTable tblBoard03{dbCount03, "BOARD"};
    TSqlTable tblBoard04{dbCount04, "BOARD"};

    TSqlQuery qryMaxCount{dbMorvandel, "SELECT MAX (COUNT) AS MAX_COUNT\n  FROM BOARD"};
    TSqlQuery qryMaxDebutID{dbMorvandel, "SELECT MAX (ID) AS MAX_ID FROM DEBUT"};
    // SetParam("BOARD", position), then Requery.
    TSqlQuery qryFindWhitePosition;
    TSqlQuery qryFindBlackPosition;
    TSqlCommand cmdEmtyTmpMove{dbMorvandel, "DELETE FROM TMP_MOVE\n"};

    TDataSource dsScore{&tblScore};
    TDataSource dsResult{&tblResult};
    TDataSource dsDebut{&tblDebut};
    TDataSource dsCategory{&tblCategory};
    TDataSource dsSource{&tblSource};
    TDataSource dsOpening{&tblOpening};
    TDataSource dsBoard{&tblBoard};
    TDataSource dsTmpMove{&tblTmpMove};
    TDataSource dsGame{&tblGame};
    TDataSource dsGameMoves{&tblGameMoves};
    TDataSource dsSourceList{&tblSourceList};
    TDataSource dsFindWhitePosition{&qryFindWhitePosition};
    TDataSource dsFindBlackPosition{&qryFindBlackPosition};

private:
    void OpenDatabase(const QString& folder);
    void OpenEndgames(const QString& folder);
    void tblDebutBeforePost();
    // Refuses a name that a list holds already, and deleting a row that games or book moves name.
    void GuardLists();
    void CheckLengths(const TGameDetails& details) const;

    TDataSet& journal_;
    std::optional<qint64> markedMove_;
};
