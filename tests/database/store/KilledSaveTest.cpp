#include <csignal>
#include <ctime>

#include <QElapsedTimer>
#include <QSet>

#include "database/store/StoreFixture.h"

namespace {

using testing::ElementsAre;

class KilledSave : public TStoreFixture {
protected:
    // A game's TOUR is the seed from which its moves can be made again.
    static TPlayedLine GameOf(int seed) {
        std::mt19937 random(seed);
        TPlayedLine line;
        line.PlayAtRandom(60, random);
        return line;
    }

    void SaveUntilKilled(int firstSeed, std::mt19937& random) {
        // The program's own settings for writing, and so little memory that pages reach the file before the commit.
        dm.emplace(folder.path(), journal);
        dm->dbMorvandel.ExecuteScript("PRAGMA cache_size = 5");
        const auto save = [&](int seed) { Save(GameOf(seed), true, true, {.Tour = seed, .Page = 1}); };
        QElapsedTimer oneSave;
        oneSave.start();
        save(firstSeed);
        KillAfter(1 + random() % (2 * oneSave.nsecsElapsed()));
        for (int seed = firstSeed + 1;; ++seed)
            save(seed);
    }

    static void KillAfter(long nanoseconds) {
        constexpr long Second = 1'000'000'000;
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const itimerspec once{.it_interval = {}, .it_value = {nanoseconds / Second, nanoseconds % Second}};
        timer_t timer{};
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0)
            std::abort();
    }
};

TEST_F(KilledSave, LeavesEveryGameWholeOrAbsentAndTheFileSound) {
    constexpr int Rounds = 15;
    int unfinishedSaves = 0;
    for (int round = 0; round < Rounds; ++round) {
        dm.reset();
        std::mt19937 random(round);
        ASSERT_EXIT(SaveUntilKilled(round * 1000, random), testing::KilledBySignal(SIGKILL), "");
        unfinishedSaves += int(QFile::exists(fileName + "-journal"));
        Open();
        ASSERT_TRUE(dm->DatabaseOpen);
        ASSERT_THAT(Rows("PRAGMA integrity_check"), ElementsAre("ok"));
        ASSERT_THAT(Rows("PRAGMA foreign_key_check"), ElementsAre());
        ASSERT_TRUE(dm->tblGame.Locate("TOUR", round * 1000));
    }
    EXPECT_GT(unfinishedSaves, 0);

    QSet<QString> bookMoves;
    for (dm->tblGame.First(); !dm->tblGame.Eof(); dm->tblGame.Next()) {
        const TPlayedLine game = GameOf(dm->tblGame.FieldByName("TOUR")->AsInteger());
        QStringList positions;
        for (const TMoveRow& row : game.Rows())
            positions << row.White.Position << row.Black.Position;
        positions.removeAll(QString());
        positions << game.PositionText();
        EXPECT_EQ(dm->BuildGameText().Positions, positions);
        EXPECT_EQ(dm->tblSourceList.RecordCount(), 1);
        for (qsizetype i = 1; i < positions.size(); ++i)
            bookMoves << positions[i - 1] + '|' + positions[i];
    }
    const QStringList stored =
        Rows("SELECT OPENING.BOARD, BOARD.BOARD FROM OPENING LEFT JOIN BOARD ON OPENING_ID = OPENING.ID");
    EXPECT_TRUE(QSet(stored.begin(), stored.end()) == bookMoves);
}

}  // namespace
