#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include <QScopeGuard>

#include "board/GameLoader.h"
#include "database/store/GameFile.h"
#include "database/store/StoreFixture.h"
#include "engine/GameText.h"
#include "platform/core/Files.h"
#include "support/OrdinaryUser.h"

namespace {

using testing::ElementsAre;

class GameFile : public TStoreFixture {
protected:
    GameFile() { OpenGameList(games); }

    int Append(const TPlayedLine& line, const TGameFileHeader& header = {}) {
        Write(line.Rows());
        return AppendGameToFile(file, header, journal);
    }

    QStringList Listing() {
        QStringList rows;
        for (ListGameFile(file, games); !games.Eof(); games.Next()) {
            QStringList cells;
            for (const TField* field : games.Fields())
                cells << field->AsString();
            rows << cells.join('|');
        }
        return rows;
    }

    TLoadedGame Read(int number) {
        const TGameText text = ReadGameText(file.toStdString(), number).value();
        return ResolveGame(text.MoveText, ParsePosition(text.Position).value());
    }

    const QString file = folder.filePath("партии.pvx");
    kit::TKitMemoryData games;
};

TEST_F(GameFile, IsWrittenExactlyToTheByte) {
    const TPlayedLine first = LineOf("c3-d4 d6-c5 b2-c3 f6-g5 c3-b4 g7-f6 b4:d6 e7:c5");
    EXPECT_EQ(Append(first, {"Кубок", "Тверь", ToDateTime(QDate(2004, 2, 5)), "", "Ёлкин", "Б",
                             TPlayedLine().PositionText(), GameResultText(3)}),
              1);
    TPlayedLine second(SetUpPosition("W: KC1, G1  B: KB8", TSide::Black));
    const QString start = second.PositionText();
    second.Play("b8-a7 c1-b2");
    EXPECT_EQ(Append(second, {.Date = 36526, .Tour = "12", .StartPosition = start, .ResultText = GameResultText(4)}),
              2);

    EXPECT_EQ(ReadFile(file),
              "\r\n[Event: 1]\r\n[Tournament: \xCA\xF3\xE1\xEE\xEA]\r\n[Place: \xD2\xE2\xE5\xF0\xFC]\r\n"
              "[Date: 05.02.2004]\r\n[Tour: 0]\r\n[White: \xA8\xEB\xEA\xE8\xED]\r\n[Black: \xC1]\r\n"
              "[Result: 1/2 : 1/2]\r\n\r\n"
              " 1. c3-d4 d6-c5   2. b2-c3 f6-g5   3. c3-b4 g7-f6   4. b4:d6 e7:c5  \r\n\r\n"
              "\r\n[Event: 2]\r\n[Tournament: ]\r\n[Place: ]\r\n[Date: 01.01.2000]\r\n[Tour: 12]\r\n[White: ]\r\n"
              "[Black: ]\r\n[W: G1, KC1  B: KB8]\r\n[Result: 0 : 0]\r\n\r\n"
              " 1.  ...  b8-a7   2. c1-b2   \r\n");
    EXPECT_THAT(Listing(), ElementsAre("1|05.02.2004|Ёлкин|Б|Кубок|Тверь|0|1/2 : 1/2", "2|01.01.2000|||||12|0 : 0"));
}

TEST_F(GameFile, AGameOfOverAHundredMovesIsReadBack) {
    TPlayedLine line(SetUpPosition("W: KC1  B: KB8", TSide::White));
    const QString start = line.PositionText();
    line.Play(QString("c1-a3 b8-a7 a3-c1 a7-b8 ").repeated(51));
    Append(line, {.StartPosition = start});
    EXPECT_TRUE(ReadFile(file).contains("\r\n 9. c1-a3 b8-a7  10. a3-c1 a7-b8  11. "));
    EXPECT_TRUE(ReadFile(file).endsWith("  100. a3-c1 a7-b8  \r\n101. c1-a3 b8-a7  102. a3-c1 a7-b8  \r\n"));
    EXPECT_EQ(Read(1).Moves.size(), 204u);
}

TEST_F(GameFile, APositionSavedDuringSetUpKeepsItsSideToMove) {
    for (int number = 1; const TSide side : {TSide::White, TSide::Black}) {
        const TPlayedLine setUp(SetUpPosition("W: KC1  B: KB8", side));
        AppendGameToFile(file, {.StartPosition = setUp.PositionText()}, journal);
        const TLoadedGame game = Read(number++);
        EXPECT_EQ(game.Start, setUp.Position());
        EXPECT_FALSE(game.Stop);
    }
}

TEST_F(GameFile, NoHeaderValuePassesForATagOrForMoves) {
    const QString values[] = {"[Event: 9", "x\r\n[Event: 9]\r\n 1. a3-b4", "[W: A1  B: H8", "[Black: X", " ... Event"};
    for (int number = 1; const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        EXPECT_EQ(Append(LineOf("c3-d4 d6-c5"), {.Tournament = value, .White = value, .Black = "Б"}), number);
        EXPECT_EQ(Listing().size(), number);
        EXPECT_EQ(games.FieldByName("BLACK")->AsString(), "Б");
        const TLoadedGame game = Read(number++);
        EXPECT_EQ(game.Start, TPlayedLine().Position());
        EXPECT_EQ(game.Moves.size(), 2u);
    }
}

TEST_F(GameFile, FollowsTheLastNumberAndListsWhatCanBeRead) {
    EXPECT_THAT(Listing(), ElementsAre());
    const QByteArray old =
        "[White: nobody]\n[Event: 30]\n[Date: 31.02.2004]\n[Event: x]\n"
        "[Event: 7]\n[Result: 1 : 0]\n[White: A: B]\n 1. g3-h4";
    ReplaceFile(file, old);
    EXPECT_THAT(Listing(), ElementsAre("30|||||||", "|||||||", "7||A: B|||||1 : 0"));
    EXPECT_THROW(Append(LineOf("c3-d4")), EConvertError);
    EXPECT_EQ(ReadFile(file), old);

    ReplaceFile(file, QByteArray(old).replace("x]", "31]"));
    EXPECT_EQ(LastEventNumber(file), 7);
    EXPECT_EQ(Append(LineOf("c3-d4 d6-c5")), 8);
    EXPECT_EQ(Listing().size(), 4);
    EXPECT_EQ(Read(3).Moves.size(), 1u);
    EXPECT_EQ(Read(4).Moves.size(), 2u);
}

// Another name of the file sees the new game, and a player who may write the file but not its folder can add one.
TEST_F(GameFile, TheGameGoesIntoTheFileItself) {
    Append(LineOf("c3-d4"));
    const QString otherName = folder.filePath("другое имя.pvx");
    ASSERT_EQ(link(QFile::encodeName(file).constData(), QFile::encodeName(otherName).constData()), 0);
    EXPECT_EQ(Append(LineOf("g3-h4")), 2);
    EXPECT_EQ(ReadFile(otherName), ReadFile(file));

    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(file, readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), readable | enterable));
    {
        const auto writable =
            qScopeGuard([&] { QFile::setPermissions(folder.path(), readable | enterable | QFile::WriteOwner); });
        const TOrdinaryUser player;
        ASSERT_FALSE(QFile(folder.filePath("new.pvx")).open(QIODevice::WriteOnly));
        EXPECT_EQ(Append(LineOf("a3-b4")), 3);
    }
    EXPECT_EQ(Listing().size(), 3);
    EXPECT_EQ(Read(3).Moves.size(), 1u);
    EXPECT_EQ(ReadFile(otherName), ReadFile(file));
}

TEST_F(GameFile, AFailureLeavesTheFileAsItWas) {
    EXPECT_THROW(Append(LineOf("c3-d4"), {.Place = "Łódź"}), EConvertError);
    EXPECT_FALSE(QFile::exists(file));
    Append(LineOf("c3-d4"));
    const QByteArray before = ReadFile(file);

    // The disk fills up in the middle of the new game.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit nearlyFull{rlim_t(before.size() + 20), limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(Append(LineOf("g3-h4")), EStreamError);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(ReadFile(file), before);
}

}  // namespace
