#include "database/store/MoveRows.h"

#include "engine/MoveGen.h"
#include "engine/Notation.h"
#include "engine/PositionString.h"
#include "platform/data/DataSet.h"

namespace {

// Anything shorter stands for no position.
constexpr int ShortestPosition = 31;

TSavedHalfMove ReadHalfMove(const TDataSet& moves, const QString& side) {
    const TField* const fromBook = moves.FindField(side + "_DB");
    return {.Text = moves.FieldByName(side + "_MOVE")->AsString(),
            .Position = moves.FieldByName(side + "_POSITION")->AsString(),
            .Mark = moves.FieldByName(side + "_SCORE_ID")->AsInteger(),
            .FromBook = fromBook && fromBook->AsBoolean()};
}

}  // namespace

bool TSavedHalfMove::IsMove() const {
    return Position.size() >= ShortestPosition && !Text.trimmed().isEmpty() && !Text.contains("...");
}

TMoveRows ReadMoveRows(TDataSet& moves) {
    moves.CheckBrowseMode();
    const TControlsDisabled quiet(moves);
    const TBookmark current = moves.Bookmark();
    TMoveRows rows;
    for (moves.First(); !moves.Eof(); moves.Next()) {
        rows.push_back(
            {moves.FieldByName("MOVE_NUM")->AsInteger(), ReadHalfMove(moves, "WHITE"), ReadHalfMove(moves, "BLACK")});
    }
    moves.GotoBookmark(current);
    return rows;
}

QVariantList MoveRowValues(const TMoveRow& row) {
    const auto position = [](const TSavedHalfMove& move) { return move.IsMove() ? move.Position : QString(); };
    return {row.MoveNum,    row.White.Text,      row.Black.Text,     row.White.Mark,
            row.Black.Mark, position(row.White), position(row.Black)};
}

QString MoveEntryText(const TMoveRow& row) {
    return (QString::number(row.MoveNum) + '.').rightJustified(3) + ' ' + row.White.Text + ' ' + row.Black.Text + "  ";
}

std::optional<QString> PositionAfterHalfMove(const TSavedHalfMove& move, const QString& expected) {
    const std::optional<TPosition> before = ParsePosition(move.Position.toStdString());
    if (!before)
        return std::nullopt;
    const TMoveText text = move.Text.toStdString();
    std::optional<QString> result;
    for (const TMoveRecord& legal : GenLegalMoves(before->Cells, before->Side)) {
        if (MoveToText(legal) != text)
            continue;
        TPosition after = *before;
        MakeMove(after.Cells, after.Side, legal);
        const QString position = QString::fromStdString(PositionToText(after.Cells, after.Side));
        if (!result || position == expected)
            result = position;
    }
    return result;
}
