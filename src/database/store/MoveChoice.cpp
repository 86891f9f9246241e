#include "database/store/MoveChoice.h"

#include <algorithm>
#include <limits>

#include "database/store/DMBoardFrm.h"
#include "engine/EndgameKey.h"
#include "engine/PositionString.h"

namespace {

constexpr int MostEndgamePieces = 3;

TBoardCells BoardOf(const QString& position) {
    TBoardCells board = GetEmptyBoard();
    PosStrToBoard(position.toStdString(), board);
    return board;
}

// The quickest win; draws and lost positions are left to the engine.
template <typename TKeysOf>
int ChooseEndgameMove(TSqlTable& table, TKeysOf keysOf, const QStringList& positionList) {
    const bool whiteNext = positionList.first().endsWith('1');
    qint64 shortest = std::numeric_limits<qint64>::max();
    int chosen = 0;
    for (int i = 0; i < positionList.size(); ++i) {
        QVariantList key;
        for (const int pieceKey : keysOf(BoardOf(positionList[i])))
            key << pieceKey;
        if (!table.Seek(key << whiteNext))
            continue;
        const qint64 value =
            qint64(table.FieldByName("RESULT_ID")->AsInteger()) * table.FieldByName("COUNT")->AsInteger();
        const qint64 length = whiteNext ? -value : value;
        if (length > 0 && length < shortest) {
            shortest = length;
            chosen = i + 1;
        }
    }
    return chosen;
}

// The best mark, and among equals the move that was played longest ago.
void ChooseFromBook(TdmBoard& dmBoard, const QStringList& positionList, int& numPosition) {
    // It is closed if the file was locked when it was last to be read.
    dmBoard.qryMaxCount.Open();
    const qint64 stamp = dmBoard.qryMaxCount.FieldByName("MAX_COUNT")->Value().toLongLong() + 1;
    qint64 leastCount = stamp;
    int bestMark = BookMark;
    QVariant chosenId;
    numPosition = 0;
    for (int i = 0; i < positionList.size(); ++i) {
        const QVariantList row = dmBoard.tblBoard.Lookup("BOARD", positionList[i], "ID;SCORE_ID;COUNT").toList();
        if (row.isEmpty())
            continue;
        const int mark = row[1].toInt();
        const qint64 count = row[2].toLongLong();
        if (mark > bestMark)
            bestMark = mark;
        else if (mark == bestMark && count <= leastCount)
            leastCount = count;
        else
            continue;
        numPosition = i + 1;
        chosenId = row[0];
    }
    if (numPosition != 0)
        dmBoard.dbMorvandel.Execute("UPDATE BOARD SET COUNT = ? WHERE ID = ?", {stamp, chosenId});
}

void ChooseBookMove(TdmBoard& dmBoard, qsizetype pieces, const QStringList& positionList, int& numPosition) {
    if (pieces == 2 && dmBoard.dbCount02.Connected())
        numPosition = ChooseEndgameMove(dmBoard.tblBoard02, TwoPieceKey, positionList);
    else if (pieces == 3 && dmBoard.dbCount03.Connected())
        numPosition = ChooseEndgameMove(dmBoard.tblBoard03, ThreePieceKey, positionList);
    else
        ChooseFromBook(dmBoard, positionList, numPosition);
}

}  // namespace

void SearchPosition(TdmBoard& dmBoard, const QString& startBoard, const QStringList& positionList, int& numPosition) {
    if (!dmBoard.DatabaseOpen || positionList.isEmpty())
        return;
    const auto pieces = std::ranges::count_if(BoardOf(startBoard), IsPiece);
    if (dmBoard.tblOpening.Lookup("BOARD", startBoard, "ID").isValid())
        ChooseBookMove(dmBoard, pieces, positionList, numPosition);
    // An endgame is looked up whether or not the book knows it, and has the last word.
    if (pieces <= MostEndgamePieces)
        ChooseBookMove(dmBoard, pieces, positionList, numPosition);
}
