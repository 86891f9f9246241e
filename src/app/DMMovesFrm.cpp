#include "app/DMMovesFrm.h"

TdmMoves::TdmMoves() {
    setObjectName("dmMoves");
    tblMoves.setObjectName("tblMoves");
    tblMoves.AddFields({
        {.Name = "MOVE_NUM", .Type = ftInteger, .Label = "№", .Width = 2},
        {.Name = "WHITE_MOVE", .Type = ftString, .Size = 5, .Label = "Белые"},
        {.Name = "BLACK_MOVE", .Type = ftString, .Size = 5, .Label = "Черные"},
        {.Name = "WHITE_UNDO", .Type = ftBoolean, .Visible = false},
        {.Name = "BLACK_UNDO", .Type = ftBoolean, .Visible = false},
        {.Name = "WHITE_DB", .Type = ftBoolean, .Visible = false},
        {.Name = "BLACK_DB", .Type = ftBoolean, .Visible = false},
        {.Name = "WHITE_POSITION", .Type = ftString, .Size = 33, .Visible = false},
        {.Name = "BLACK_POSITION", .Type = ftString, .Size = 33, .Visible = false},
        {.Name = "WHITE_SCORE_ID", .Type = ftInteger, .Visible = false},
        {.Name = "BLACK_SCORE_ID", .Type = ftInteger, .Visible = false},
    });
    connect(&tblMoves, &TDataSet::AfterPost, this, &TdmMoves::tblMovesAfterPost);
    tblMoves.Open();

    tblLoadGame.setObjectName("tblLoadGame");
    tblLoadGame.AddFields({
        {.Name = "EVENT", .Type = ftInteger, .Label = "№"},
        {.Name = "WHITE", .Type = ftString, .Size = 100, .Label = "БЕЛЫЕ"},
        {.Name = "BLACK", .Type = ftString, .Size = 100, .Label = "ЧЕРНЫЕ"},
        {.Name = "TOURNAMENT", .Type = ftString, .Size = 100},
        {.Name = "TOUR", .Type = ftString, .Size = 20},
        {.Name = "RESULT", .Type = ftString, .Size = 10},
        {.Name = "PLACE", .Type = ftString, .Size = 50},
        {.Name = "DATE_TIME", .Type = ftDateTime},
    });
    tblLoadGame.Open();
}

void TdmMoves::AddHalfMove(const THalfMove& move) {
    EditRow(move.MoveNum);
    tblMoves.FieldByName("MOVE_NUM")->SetAsInteger(move.MoveNum);
    Field(THalfMoveField::Text, move.Color).SetAsString(move.Text);
    Field(THalfMoveField::Mark, move.Color).SetAsInteger(0);
    WriteState(move, false);
    tblMoves.Post();
}

void TdmMoves::SetUndone(const THalfMove& move, bool undone) {
    EditRow(move.MoveNum);
    WriteState(move, undone);
    tblMoves.Post();
}

void TdmMoves::MarkAsBookMove(int color, int mark) {
    tblMoves.Edit();
    Field(THalfMoveField::FromBook, color).SetAsBoolean(true);
    Field(THalfMoveField::Mark, color).SetAsInteger(mark);
    tblMoves.Post();
}

void TdmMoves::TruncateUndoneMoves(int keptHalfMoves) {
    if (keptHalfMoves == 0) {
        tblMoves.EmptyTable();
        return;
    }
    const TControlsDisabled quiet(tblMoves);
    const int keptRows = (keptHalfMoves + 1) / 2;
    while (tblMoves.RecordCount() > keptRows) {
        tblMoves.Last();
        tblMoves.Delete();
    }
    if (keptHalfMoves % 2 != 0) {
        EditRow(keptRows);
        Field(THalfMoveField::Text, BlackColor).Clear();
        Field(THalfMoveField::Mark, BlackColor).SetAsInteger(0);
        WriteState({.Color = BlackColor}, false);
        tblMoves.Post();
    }
}

void TdmMoves::EditRow(int moveNum) {
    if (moveNum > tblMoves.RecordCount()) {
        tblMoves.Append();
    } else {
        tblMoves.SetRecNo(moveNum);
        tblMoves.Edit();
    }
}

void TdmMoves::WriteState(const THalfMove& move, bool undone) {
    Field(THalfMoveField::Undone, move.Color).SetAsBoolean(undone);
    Field(THalfMoveField::FromBook, move.Color).SetAsBoolean(false);
    Field(THalfMoveField::Position, move.Color).SetAsString(move.Position);
}

// Whoever copies the journal may count on both marks being numbers.
void TdmMoves::tblMovesAfterPost() {
    for (const int color : {WhiteColor, BlackColor}) {
        if (TField& mark = Field(THalfMoveField::Mark, color); mark.IsNull()) {
            tblMoves.Edit();
            mark.SetAsInteger(0);
            tblMoves.Post();
        }
    }
}
