#include "board/GameLoader.h"
#include "database/store/StoreFixture.h"
#include "engine/MoveGen.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class GameStore : public TStoreFixture {
protected:
    // The current game, played over as the board would load it.
    TPlayedLine Reloaded() {
        const TStoredGame stored = dm->BuildGameText();
        std::vector<TPositionString> guide;
        for (const QString& position : stored.Positions)
            guide.push_back(position.toStdString());
        const TLoadedGame game = ResolveGame(stored.GameText.toStdString(),
                                             ParsePosition(stored.StartPosition.toStdString()).value(), guide);
        TPlayedLine line(game.Start);
        for (const TMoveRecord& move : game.Moves)
            line.Play(move);
        return line;
    }

    // The games that the position search finds, with these fields of each.
    static QStringList Found(TSqlQuery& query, const QString& position,
                             const QString& fields = "ID;MOVE_NUM;DEBUT.NAME;CATEGORY.NAME;RESULT.NAME") {
        query.SetParam("BOARD", position);
        QStringList rows;
        for (query.Requery(); !query.Eof(); query.Next())
            rows << query.FieldValues(fields).toStringList().join('|');
        return rows;
    }

    int RowsOfGamesAndBook() {
        return Count("GAME") + Count("GAME_MOVES") + Count("GAME_END") + Count("SOURCE_LIST") + Count("BOARD") +
               Count("OPENING");
    }
};

TEST_F(GameStore, SavesTheDetailsMovesAndSourceAndStandsOnTheNewGame) {
    Save(LineOf("g3-h4"), true, false);
    std::vector<std::pair<int, int>> progress;
    dm->ProgressBar = [&](int position, int max) { progress.emplace_back(position, max); };
    Save(LineOf("c3-d4 d6-c5 b2-c3"), true, false,
         {"Иванов", "О'Нил", "Кубок", "Тверь", 1, 1, 3, 5, ToDateTime(QDate(2004, 12, 25)), "Раз\nДва", 1, 0, 17});

    EXPECT_EQ(dm->tblGame
                  .FieldValues("WHITE_PLAYER;BLACK_PLAYER;TOURNAMENT;PLACE;CATEGORY_NAME;DEBUT_NAME;RESULT_NAME;TOUR;"
                               "YEAR;COMMENT")
                  .toStringList()
                  .join('|'),
              "Иванов|О'Нил|Кубок|Тверь|Без категории|Городская партия|Ничья|5|2004|Раз\r\nДва");
    EXPECT_EQ(dm->tblGame.FieldByName("DATE_TIME")->AsString(), "25.12.2004");
    EXPECT_EQ(dm->tblSourceList.FieldValues("SOURCE_NAME;PAGE;DIAGRAM").toStringList().join('|'), "Не указан|0|17");
    EXPECT_EQ(dm->BuildGameText().GameText, " 1. c3-d4 d6-c5   2. b2-c3   ");
    EXPECT_EQ(Count("SOURCE_LIST"), 1);
    EXPECT_EQ(Count("BOARD"), 0);
    EXPECT_THAT(progress, ElementsAre(Pair(1, 2), Pair(2, 2), Pair(1, 2), Pair(2, 2)));
}

TEST_F(GameStore, AFilterLeftOnDoesNotGiveTheMovesToAnotherGame) {
    Save(LineOf("g3-h4"), true, false, {.DebutID = 1});
    dm->tblGame.SetFilter("DEBUT_ID=1");
    dm->tblGame.SetFiltered(true);
    Save(LineOf("c3-d4"), true, false, {.DebutID = 2});
    EXPECT_THAT(Rows("SELECT GAME_ID, WHITE_MOVE FROM GAME_MOVES"), ElementsAre("1|g3-h4", "2|c3-d4"));
}

TEST_F(GameStore, AGameReloadsExactly) {
    std::vector<TPlayedLine> games;
    // The last half-move is one of two with the same text: white's, then black's on the board turned round.
    std::string mirrored(TwinCaptures, 32);
    std::ranges::reverse(mirrored);
    std::ranges::transform(mirrored, mirrored.begin(), [](char piece) { return "03412"[piece - '0']; });
    for (const std::string& text : {std::string(TwinCaptures), mirrored + '2'}) {
        const TPosition start = ParsePosition(text).value();
        for (const TMoveRecord& capture : GenLegalMoves(start.Cells, start.Side))
            games.emplace_back(start).Play(capture);
    }
    ASSERT_EQ(games.size(), 4u);
    games.emplace_back(SetUpPosition("W: A1  B: H8", TSide::Black));
    std::mt19937 random(1);
    games.emplace_back().PlayAtRandom(300, random);

    for (const TPlayedLine& game : games) {
        Save(game, true, false);
        const TPlayedLine reloaded = Reloaded();
        EXPECT_EQ(reloaded.PositionText(), game.PositionText());
        EXPECT_EQ(reloaded.Rows().size(), game.Rows().size());
    }
    Save(TPlayedLine(), true, false);
    EXPECT_EQ(dm->BuildGameText().StartPosition + dm->BuildGameText().GameText, TPlayedLine().PositionText());
}

TEST_F(GameStore, AFailedSaveWritesNothingAndCanBeTriedAgain) {
    const TPlayedLine line = LineOf("c3-d4 d6-c5 b2-c3");
    Write(line.Rows());
    dm->CopyMovesToTmpMove(0);
    dm->tblTmpMove.Edit();
    dm->tblTmpMove.FieldByName("WHITE_SCORE_ID")->SetAsInteger(ExcellentMark);
    const auto save = [&](const QString& player) {
        dm->SaveGame(true, true, {.WhitePlayer = player, .Page = 3}, line.PositionText());
    };

    dm->dbMorvandel.ExecuteScript(
        "CREATE TEMP TRIGGER FULL BEFORE INSERT ON BOARD WHEN NEW.MOVE = 'b2-c3' BEGIN SELECT RAISE(ABORT, ''); END");
    EXPECT_THROW(save(""), EDatabaseError);
    EXPECT_TRUE(dm->tblGame.IsEmpty() && dm->tblGameMoves.IsEmpty());
    dm->dbMorvandel.ExecuteScript("DROP TRIGGER FULL");
    EXPECT_THROW(save(QString(31, u'я')), EDatabaseError);
    {
        TSqlConnection other;
        other.Open(fileName);
        const TSqlTransaction lock(other);
        dm->dbMorvandel.ExecuteScript("PRAGMA busy_timeout = 0");
        EXPECT_THROW(save(""), EDatabaseError);
    }
    EXPECT_EQ(RowsOfGamesAndBook(), 0);

    save(QString(30, u'я'));
    EXPECT_EQ(Count("GAME"), 1);
    EXPECT_THAT(Rows("SELECT MOVE, SCORE_ID FROM BOARD ORDER BY ID"), ElementsAre("c3-d4|3", "d6-c5|1", "b2-c3|1"));
}

TEST_F(GameStore, ADeletedGameLeavesNothingAndItsNumberIsNotGivenAgain) {
    Save(LineOf("c3-d4 d6-c5"), true, false, {.Page = 3});
    dm->tblGame.Delete();
    EXPECT_EQ(RowsOfGamesAndBook(), 0);
    Open();
    Save(LineOf("g3-h4"), true, false);
    EXPECT_THAT(Rows("SELECT ID FROM GAME"), ElementsAre("2"));
}

TEST_F(GameStore, FindsAPositionAlsoInAGameWhoseListsLackItsRows) {
    Save(LineOf("c3-d4 d6-c5 b2-c3"), true, false, {.DebutID = 1, .ResultID = 3});
    Save(LineOf("g3-h4 d6-c5"), true, false);
    Save(LineOf("c3-d4 d6-c5 g3-h4"), true, false, {.CategoryID = 99, .DebutID = 99, .ResultID = 99});
    const auto found = [](TSqlQuery& query, const QString& moves) {
        return Found(query, LineOf(moves).PositionText());
    };
    EXPECT_THAT(found(dm->qryFindWhitePosition, "c3-d4 d6-c5"),
                ElementsAre("1|2|Городская партия|Без категории|Ничья", "3|2|||"));
    EXPECT_THAT(found(dm->qryFindBlackPosition, "g3-h4"), ElementsAre("2|1|...|Без категории|Неизвестно"));
    EXPECT_THAT(found(dm->qryFindBlackPosition, "a3-b4"), ElementsAre());
}

TEST_F(GameStore, AGameThatBlackBeginsIsFoundOnlyWithBlackToMove) {
    const TPosition start = SetUpPosition("W: C3  B: F6", TSide::Black);
    TPlayedLine line(start);
    line.Play("f6-g5");
    const QString withWhite = line.Rows()[0].White.Position;
    const QString withBlack = line.Rows()[0].Black.Position;
    Save(line, true, false);
    Save(line, true, false);
    Save(TPlayedLine(start), true, false);
    EXPECT_THAT(Rows("SELECT WHITE_POSITION FROM GAME_MOVES"), ElementsAre("", "", ""));
    // Two games as earlier versions stored them: the start also under white's " ... ", and no end for a game of that
    // half-move alone.
    dm->dbMorvandel.Execute("UPDATE GAME_MOVES SET WHITE_POSITION = ? WHERE GAME_ID > 1", {withWhite});
    dm->dbMorvandel.Execute("DELETE FROM GAME_END WHERE GAME_ID = 3");

    EXPECT_THAT(Found(dm->qryFindWhitePosition, withWhite), ElementsAre());
    EXPECT_THAT(Found(dm->qryFindBlackPosition, withBlack, "ID;MOVE_NUM"), ElementsAre("1|1", "2|1"));
    for (const int game : {1, 2, 3}) {
        ASSERT_TRUE(dm->tblGame.Locate("ID", game));
        EXPECT_EQ(dm->BuildGameText().StartPosition, withBlack) << game;
    }
}

}  // namespace
