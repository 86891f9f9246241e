#include "database/store/DMBoardFrm.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "database/store/OpeningBook.h"
#include "database/store/TableFields.h"

namespace {

constexpr const char* DatabaseFile = "morvandel.mdb";

// The outer joins keep a game whose opening, category or result has been deleted. Earlier versions stored the start
// position of a game that black begins also with white's " ... ", where it never stood with white to move.
QString FindPositionSql(const QString& side) {
    return QString(R"(
        SELECT GAME.ID, TOURNAMENT, PLACE, TOUR, DATE_TIME, YEAR, WHITE_PLAYER, BLACK_PLAYER,
               DEBUT.NAME AS "DEBUT.NAME", CATEGORY.NAME AS "CATEGORY.NAME", RESULT.NAME AS "RESULT.NAME", MOVE_NUM
        FROM GAME_MOVES
        JOIN GAME ON GAME.ID = GAME_MOVES.GAME_ID
        LEFT JOIN DEBUT ON DEBUT.ID = GAME.DEBUT_ID
        LEFT JOIN CATEGORY ON CATEGORY.ID = GAME.CATEGORY_ID
        LEFT JOIN RESULT ON RESULT.ID = GAME.RESULT_ID
        WHERE %1_POSITION = :BOARD AND instr(%1_MOVE, '...') = 0)")
        .arg(side);
}

// A list of names, and the queries that count the games and the book moves that name one of its rows.
struct TListUse {
    const char* Table;
    const char* Games;
    const char* BookMoves = nullptr;
};

// The dialogs find a row by its name, so that two rows with one name would stand for each other. Blanks before or
// after a name cannot be seen in a list: they are dropped, and a name that differs from another only by them is the
// same name.
// The store drops the same characters as the program, so that a row from an earlier version that ends in a tab is
// found as well.
const QString Blanks = " \t\r\n";

QString WithoutBlanks(const QString& name) {
    qsizetype first = 0, end = name.size();
    while (first < end && Blanks.contains(name[first]))
        ++first;
    while (end > first && Blanks.contains(name[end - 1]))
        --end;
    return name.sliced(first, end - first);
}

void RefuseNamesake(TSqlConnection& connection, TDataSet& list, const TListUse& use) {
    TField& field = *list.FieldByName("NAME");
    const QString name = WithoutBlanks(field.AsString());
    const QString sql = QString("SELECT count(*) FROM %1 WHERE trim(NAME, ?) = ? AND ID IS NOT ?").arg(use.Table);
    if (connection.SelectValue(sql, {Blanks, name, list.FieldByName("ID")->Value()}).toInt() > 0)
        throw EDatabaseError(QString("Название \"%1\" уже есть в справочнике").arg(name));
    // Only now, so that a name that is refused stays as it was typed, to be mended.
    if (name != field.AsString())
        field.SetAsString(name);
}

// "1 партии", "3 партиях", "21 партии".
QString InCount(int count, const QString& one, const QString& many) {
    return QString("%1 %2").arg(count).arg(count % 10 == 1 && count % 100 != 11 ? one : many);
}

// Rows are stored as soon as they are left, so a row deleted by mistake would take its name from its users for good.
void RefuseDeletingUsedRow(TSqlConnection& connection, const TDataSet& list, const TListUse& use) {
    const QVariant id = list.FieldByName("ID")->Value();
    QStringList users;
    if (const int games = connection.SelectValue(use.Games, {id}).toInt())
        users << InCount(games, "партии", "партиях");
    if (const int moves = use.BookMoves ? connection.SelectValue(use.BookMoves, {id}).toInt() : 0)
        users << InCount(moves, "ходе", "ходах") + " дебютной библиотеки";
    if (!users.isEmpty()) {
        throw EDatabaseError(QString("Запись \"%1\" нельзя удалить: она указана в %2")
                                 .arg(list.FieldByName("NAME")->AsString(), users.join(" и ")));
    }
}

}  // namespace

std::unique_ptr<TdmBoard> TdmBoard::CreateIfExists(const QString& folder, TDataSet& journal) {
    return QDir(folder).exists(DatabaseFile) ? std::make_unique<TdmBoard>(folder, journal) : nullptr;
}

TdmBoard::TdmBoard(const QString& folder, TDataSet& journal)
    : qryFindWhitePosition(dbMorvandel, FindPositionSql("WHITE")),
      qryFindBlackPosition(dbMorvandel, FindPositionSql("BLACK")),
      journal_(journal) {
    setObjectName("dmBoard");
    DefineTableFields(*this);
    tblDebut.SetIndexName("NAME_INDEX");
    tblBoard.SetIndexName("OPEN_INDEX");
    tblGameMoves.SetIndexFieldNames("GAME_ID, MOVE_NUM");
    tblGameMoves.SetMasterSource(&dsGame, "ID", "GAME_ID");
    tblSourceList.SetIndexFieldNames("GAME_ID");
    tblSourceList.SetMasterSource(&dsGame, "ID", "GAME_ID");
    connect(&tblDebut, &TDataSet::BeforePost, this, &TdmBoard::tblDebutBeforePost);
    GuardLists();
    try {
        OpenDatabase(folder);
        OpenEndgames(folder);
        DatabaseOpen = true;
        UnopenedFile.clear();
    } catch (const Exception&) {
        for (TSqlConnection* connection : {&dbMorvandel, &dbCount02, &dbCount03, &dbCount04})
            connection->Close();
    }
}

// An open detail table would read anew when its master goes, and in a damaged file that throws.
TdmBoard::~TdmBoard() {
    dbMorvandel.Close();
}

void TdmBoard::OpenDatabase(const QString& folder) {
    UnopenedFile = QDir(folder).filePath(DatabaseFile);
    dbMorvandel.Open(UnopenedFile);
    // The working copy is this program's own table, which hides the file's. So neither a crash nor a second running
    // program can put another game into it, and it can be made while the file is locked or read-only.
    dbMorvandel.Execute("CREATE TEMP TABLE TMP_MOVE AS SELECT * FROM main.TMP_MOVE LIMIT 0");
    for (TSqlTable* table : {&tblScore, &tblTmpMove, &tblOpening, &tblBoard, &tblDebut, &tblResult, &tblCategory,
                             &tblSource, &tblSourceList, &tblGame, &tblGameMoves}) {
        table->Open();
    }
    qryMaxCount.Open();
    // No data set would notice that this table is missing.
    dbMorvandel.Execute("SELECT GAME_ID, POSITION FROM GAME_END LIMIT 0");
}

void TdmBoard::OpenEndgames(const QString& folder) {
    const std::pair<const char*, TSqlTable*> endgames[] = {
        {"COUNT02.mdb", &tblBoard02}, {"COUNT03.mdb", &tblBoard03}, {"COUNT04.mdb", &tblBoard04}};
    for (const auto& [name, table] : endgames) {
        const QString fileName = QDir(folder).filePath(name);
        if (!QFileInfo::exists(fileName))
            continue;
        UnopenedFile = fileName;
        table->Connection().Open(fileName, TSqlAccess::ReadOnly);
        table->SetIndexName("BOARD_INDEX");
        table->Open();
    }
}

void TdmBoard::tblDebutBeforePost() {
    if (tblDebut.State() != dsInsert)
        return;
    qryMaxDebutID.Requery();
    const int id = qryMaxDebutID.FieldByName("MAX_ID")->AsInteger() + 1;
    // In a file from an earlier version, games and book moves may keep the identifier of an opening that was deleted,
    // and must not get the new one's name.
    const QVariant inUse = dbMorvandel.SelectValue(
        "SELECT max(DEBUT_ID) FROM (SELECT DEBUT_ID FROM GAME UNION ALL SELECT DEBUT_ID FROM BOARD)");
    tblDebut.FieldByName("ID")->SetAsInteger(std::max(id, inUse.toInt() + 1));
}

void TdmBoard::GuardLists() {
    const std::pair<TSqlTable*, TListUse> lists[] = {
        {&tblDebut,
         {"DEBUT", "SELECT count(*) FROM GAME WHERE DEBUT_ID = ?", "SELECT count(*) FROM BOARD WHERE DEBUT_ID = ?"}},
        {&tblCategory, {"CATEGORY", "SELECT count(*) FROM GAME WHERE CATEGORY_ID = ?"}},
        {&tblSource, {"SOURCE", "SELECT count(DISTINCT GAME_ID) FROM SOURCE_LIST WHERE SOURCE_ID = ?"}},
    };
    for (const auto& [list, use] : lists) {
        connect(list, &TDataSet::BeforePost, this, [this, list, use] { RefuseNamesake(dbMorvandel, *list, use); });
        connect(list, &TDataSet::BeforeDelete, this,
                [this, list, use] { RefuseDeletingUsedRow(dbMorvandel, *list, use); });
    }
}

void TdmBoard::CopyMovesToTmpMove(int score) {
    if (!tblTmpMove.IsEmpty())
        return;
    TMoveRows rows = ReadMoveRows(journal_);
    const QString addRow = QString("INSERT INTO TMP_MOVE (%1, ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(MoveRowColumns);
    // The data set learns of the rows only when all are there, so those of an attempt that failed are not seen.
    cmdEmtyTmpMove.Execute();
    for (int done = 0; TMoveRow & row : rows) {
        for (TSavedHalfMove* move : {&row.White, &row.Black}) {
            if (score != 0 && !move->FromBook)
                move->Mark = score;
        }
        dbMorvandel.Execute(addRow, MoveRowValues(row) << ++done);
        if (ProgressBar)
            ProgressBar(done, int(rows.size()));
    }
    tblTmpMove.First();
}

void TdmBoard::EmptyTmpMove() {
    if (!dbMorvandel.Connected())
        return;
    tblTmpMove.Close();
    cmdEmtyTmpMove.Execute();
    tblTmpMove.Open();
}

void TdmBoard::SaveLineToBook(int debutId, const QString& finalPosition) {
    SaveGame(false, true, {.DebutID = debutId}, finalPosition);
}

void TdmBoard::SaveGame(bool saveDB, bool saveDebut, const TGameDetails& details, const QString& finalPosition) {
    // What the user has edited is posted now, so that a rollback does not take it away.
    const TMoveRows moves = ReadMoveRows(tblTmpMove);
    if (saveDB) {
        CheckLengths(details);
        tblGame.CheckBrowseMode();
    }
    TSqlTransaction transaction(dbMorvandel);
    if (saveDB)
        tblGame.Locate("ID", AddGameToStore(dbMorvandel, details, moves, finalPosition, ProgressBar));
    if (saveDebut)
        AddLineToBook(dbMorvandel, moves, details.DebutID, finalPosition, ProgressBar);
    transaction.Commit();
}

// SQLite itself lets a text of any length into a column.
void TdmBoard::CheckLengths(const TGameDetails& details) const {
    const std::pair<const char*, const QString&> texts[] = {{"WHITE_PLAYER", details.WhitePlayer},
                                                            {"BLACK_PLAYER", details.BlackPlayer},
                                                            {"TOURNAMENT", details.Tournament},
                                                            {"PLACE", details.Place}};
    for (const auto& [name, text] : texts) {
        if (const int size = tblGame.FieldByName(name)->Size(); text.size() > size)
            throw EDatabaseError(QString("Текст \"%2\" слишком длинный: допустимая длина %1").arg(size).arg(text));
    }
}

TStoredGame TdmBoard::BuildGameText() {
    return ReadStoredGame(dbMorvandel, tblGame.FieldByName("ID")->Value().toLongLong(), ReadMoveRows(tblGameMoves));
}

std::optional<TBookMove> TdmBoard::MarkBookMove(const QString& position, const QString& move) {
    markedMove_.reset();
    const QVariant openingId = tblOpening.Lookup("BOARD", position, "ID");
    if (!openingId.isValid())
        return std::nullopt;
    const QVariantList row =
        tblBoard.Lookup("OPENING_ID;MOVE", QVariantList{openingId, move}, "ID;SCORE_ID;DEBUT_ID;DEBUT_NAME").toList();
    if (row.isEmpty())
        return std::nullopt;
    markedMove_ = row[0].toLongLong();
    return TBookMove{row[1].toInt(), row[2].toInt(), row[3].toString()};
}

bool TdmBoard::GoToMarkedMove() {
    return markedMove_ && tblBoard.Locate("ID", *markedMove_);
}
