#include "database/store/TableFields.h"

#include "database/store/DMBoardFrm.h"

namespace {

constexpr int PositionSize = 33;
constexpr int MarkNameSize = 5;

TFieldDef AutoId() {
    return {.Name = "ID", .Type = ftAutoInc};
}

TFieldDef Integer(const QString& name, const QString& label = {}, int width = 0) {
    return {.Name = name, .Type = ftInteger, .Label = label, .Width = width};
}

TFieldDef Text(const QString& name, int size, const QString& label = {}, int width = 0) {
    return {.Name = name, .Type = ftWideString, .Size = size, .Label = label, .Width = width};
}

// The field X_NAME shows the NAME of the list's row whose ID is in X_ID.
void AddNameLookup(TDataSet& table, const TFieldDef& def, TDataSet& list) {
    table.AddLookupField(def, {QString(def.Name).replace("_NAME", "_ID"), &list, "ID", "NAME"});
}

void DefineLists(TdmBoard& module) {
    module.tblDebut.AddFields({Integer("ID"), Text("NAME", 50, "ДЕБЮТ")});
    module.tblCategory.AddFields({AutoId(), Text("NAME", 50, "КАТЕГОРИЯ")});
    module.tblSource.AddFields({AutoId(), Text("NAME", 100, "ИСТОЧНИК")});
    module.qryMaxDebutID.AddField(Integer("MAX_ID"));
}

void DefineBook(TdmBoard& module) {
    module.tblOpening.AddFields({AutoId(), Integer("SCORE_ID"), Text("BOARD", PositionSize)});
    module.tblBoard.AddFields({AutoId(), Integer("OPENING_ID"), Text("BOARD", PositionSize), Text("MOVE", 5),
                               Integer("SCORE_ID"), Integer("COUNT"), Integer("DEBUT_ID")});
    AddNameLookup(module.tblBoard, Text("DEBUT_NAME", 30), module.tblDebut);
    AddNameLookup(module.tblBoard, Text("SCORE_NAME", MarkNameSize), module.tblScore);
    module.qryMaxCount.AddField(Integer("MAX_COUNT"));
}

void DefineMoves(TdmBoard& module) {
    module.tblTmpMove.AddFields({AutoId(), Integer("MOVE_NUM", "№", 3), Text("WHITE_MOVE", 10, "Белые", 7),
                                 Text("BLACK_MOVE", 10, "Черные", 7), Integer("WHITE_SCORE_ID", "О"),
                                 Integer("BLACK_SCORE_ID", "О")});
    module.tblGameMoves.AddFields({AutoId(), Integer("GAME_ID"), Integer("MOVE_NUM", "№"), Text("WHITE_MOVE", 5, "Б."),
                                   Text("BLACK_MOVE", 5, "Ч."), Integer("WHITE_SCORE_ID"), Integer("BLACK_SCORE_ID")});
    for (const auto& [table, markLabel] : {std::pair(&module.tblTmpMove, "О"), std::pair(&module.tblGameMoves, " ")}) {
        table->AddFields({Text("WHITE_POSITION", PositionSize), Text("BLACK_POSITION", PositionSize)});
        for (const char* name : {"WHITE_SCORE_NAME", "BLACK_SCORE_NAME"})
            AddNameLookup(*table, Text(name, MarkNameSize, markLabel, MarkNameSize), module.tblScore);
    }
}

void DefineGames(TdmBoard& module) {
    const TFieldDef date{.Name = "DATE_TIME", .Type = ftDateTime};
    const TFieldDef comment{.Name = "COMMENT", .Type = ftMemo};
    module.tblGame.AddFields({AutoId(), date, Text("WHITE_PLAYER", 30, "БЕЛЫЕ"), Text("BLACK_PLAYER", 30, "ЧЕРНЫЕ"),
                              Text("TOURNAMENT", 50), Text("PLACE", 30), Integer("TOUR"), Integer("YEAR", "ГОД", 7),
                              Integer("DEBUT_ID"), Integer("CATEGORY_ID"), Integer("RESULT_ID"), comment});
    AddNameLookup(module.tblGame, Text("CATEGORY_NAME", 30), module.tblCategory);
    AddNameLookup(module.tblGame, Text("DEBUT_NAME", 30, "ДЕБЮТ"), module.tblDebut);
    AddNameLookup(module.tblGame, Text("RESULT_NAME", 30), module.tblResult);

    module.tblSourceList.AddFields(
        {AutoId(), Integer("GAME_ID"), Integer("SOURCE_ID"), Integer("PAGE", "Стр."), Integer("DIAGRAM", "№ диагр.")});
    AddNameLookup(module.tblSourceList, Text("SOURCE_NAME", 50, "Название"), module.tblSource);

    for (TSqlQuery* query : {&module.qryFindWhitePosition, &module.qryFindBlackPosition}) {
        query->AddFields({Integer("ID"), Text("TOURNAMENT", 50, "Турнир"), Text("PLACE", 30), Integer("TOUR"), date,
                          Integer("YEAR"), Text("WHITE_PLAYER", 30, "Белые"), Text("BLACK_PLAYER", 30, "Черные"),
                          Text("DEBUT.NAME", 50, "Дебют"), Text("CATEGORY.NAME", 50, "Категория"),
                          Text("RESULT.NAME", 15, "Результат"), Integer("MOVE_NUM", "№ хода")});
    }
}

}  // namespace

void DefineTableFields(TdmBoard& module) {
    DefineLists(module);
    DefineBook(module);
    DefineMoves(module);
    DefineGames(module);
}
