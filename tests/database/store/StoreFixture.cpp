#include "database/store/StoreFixture.h"

#include "engine/SetupText.h"
#include "support/DataFiles.h"

TPosition SetUpPosition(const char* pieces, TSide side) {
    TPosition position{GetEmptyBoard(), side};
    PosStrToBoard(ParseSetupText(pieces), position.Cells);
    return position;
}

TPlayedLine LineOf(const QString& moves) {
    TPlayedLine line;
    line.Play(moves);
    return line;
}

void OpenGameList(kit::TKitMemoryData& games) {
    games.AddFields({{"EVENT", ftInteger}, {"DATE_TIME", ftDateTime}});
    for (const char* name : {"WHITE", "BLACK", "TOURNAMENT", "PLACE", "TOUR", "RESULT"})
        games.AddField({name, ftString, 100});
    games.Open();
}

TStoreFixture::TStoreFixture() {
    journal.AddField({"MOVE_NUM", ftInteger});
    for (const QString side : {"WHITE", "BLACK"}) {
        journal.AddFields({{side + "_MOVE", ftString, 5},
                           {side + "_POSITION", ftString, 33},
                           {side + "_SCORE_ID", ftInteger},
                           {side + "_DB", ftBoolean}});
    }
    journal.Open();
    CopyDataFiles(folder.path());
    Open();
    dm->dbMorvandel.ExecuteScript("DELETE FROM BOARD; DELETE FROM OPENING");
}

void TStoreFixture::Open() {
    dm.emplace(folder.path(), journal);
    if (dm->DatabaseOpen)
        dm->dbMorvandel.ExecuteScript("PRAGMA synchronous = OFF");
}

void TStoreFixture::Write(const TMoveRows& rows) {
    journal.EmptyTable();
    for (const TMoveRow& row : rows) {
        journal.Append();
        journal.FieldByName("MOVE_NUM")->SetAsInteger(row.MoveNum);
        // As the board has it: " ... " with the position before it.
        for (const auto& [side, move] : {std::pair("WHITE", &row.White), std::pair("BLACK", &row.Black)}) {
            journal.SetFieldValues(QString("%1_MOVE;%1_POSITION;%1_SCORE_ID;%1_DB").arg(side),
                                   QVariantList{move->Text, move->Position, move->Mark, move->FromBook});
        }
        journal.Post();
    }
}

void TStoreFixture::Save(const TPlayedLine& line, bool saveDB, bool saveDebut, const TGameDetails& details) {
    Write(line.Rows());
    dm->CopyMovesToTmpMove(0);
    dm->SaveGame(saveDB, saveDebut, details, line.PositionText());
    dm->EmptyTmpMove();
}

QStringList TStoreFixture::Rows(const QString& sql) {
    QStringList rows;
    for (TSqlStatement statement(dm->dbMorvandel, sql); statement.Step();) {
        QStringList values;
        for (int column = 0; column < statement.ColumnCount(); ++column)
            values << statement.Value(column).toString();
        rows << values.join('|');
    }
    return rows;
}

int TStoreFixture::Count(const QString& table) {
    return dm->dbMorvandel.SelectValue("SELECT count(*) FROM " + table).toInt();
}
