// The main window is given its own files with seeded damage. It has to say so or pass over it, go on working, and lose
// nothing that was good.
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/MainFormFixture.h"
#include "app/Random.h"
#include "app/Soundness.h"
#include "database/dialogs/OpenGameFrm.h"
#include "database/dialogs/SaveGameFrm.h"
#include "platform/core/Files.h"
#include "support/DataFiles.h"
#include "support/Dialogs.h"
#include "support/MessageBoxes.h"
#include "support/VelaMessages.h"

namespace {

constexpr const char* BookLine = "c3-d4 f6-g5 b2-c3 g7-f6";

class DamagedFiles : public TMainFormFixture {
protected:
    // Bytes are changed, dropped and repeated, `scraps` are put in, and sometimes the end is lost.
    QByteArray Damaged(QByteArray bytes, const QByteArrayList& scraps) {
        for (int left = 1 + random.Below(6); left > 0; --left) {
            const int at = random.Below(bytes.size());
            if (const int pick = random.Below(4); pick == 0)
                bytes[at] = char(random.Below(256));
            else if (pick == 1)
                bytes.remove(at + 1, random.Below(12));
            else if (pick == 2)
                bytes.insert(at, bytes.mid(random.Below(bytes.size()), 30));
            else
                bytes.insert(at, random.OneOf(scraps));
        }
        return random.OneIn(6) ? bytes.first(random.Below(bytes.size())) : bytes;
    }

    void ExpectOnlyMessages(const QString& pattern) {
        for (const QString& text : boxes.Take())
            EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << text.toStdString();
    }

    // Paints every dialog that the action opens, presses OK, and cancels if that is refused.
    void Accept(TActionId action) {
        QTimer user;
        user.callOnTimeout([] {
            if (auto* dialog = qobject_cast<TForm*>(QApplication::activeModalWidget())) {
                dialog->grab();
                dialog->SetModalResult(mrOk);
                if (dialog->isVisible())
                    dialog->SetModalResult(mrCancel);
            }
        });
        user.start();
        form->Actions[action].trigger();
    }

    void StartGame(const QString& moves) {
        Execute({actMoveHumanHuman, actGameNew});
        Play(moves);
    }

    TRandom random;
    TMessageBoxes boxes;
};

TEST_F(DamagedFiles, AGameFileLoadsAsFarAsItIsLegalAndKeepsItsBytesWhenAGameIsAdded) {
    const QString file = directory.filePath("games.pvx");
    TDialogs dialogs;
    const auto save = [&] {
        dialogs.Expect<TSaveGameForm>([&](TSaveGameForm& dialog) {
            dialogs.ExpectFile(file);
            dialog.SetModalResult(mrOk);
            dialog.Close();
        });
        Execute({actGameSave});
    };
    const auto open = [&](int gamesFromTheEnd) {
        dialogs.ExpectFile(file);
        dialogs.Expect<TOpenGameForm>(mrOk, [=, this](TOpenGameForm&) {
            form->dmMoves.tblLoadGame.Last();
            form->dmMoves.tblLoadGame.MoveBy(-gamesFromTheEnd);
        });
        Execute({actGameOpen});
    };
    Start();
    StartGame("c3-d4 f6-e5 d4:f6 g7:e5 a3-b4 h8-g7 b4-a5 g7-f6 b2-c3");
    save();
    form->Board.LoadGame(" 1.  ...  b8-a7   2. c1-b2 ", "400000000000000001000000000002002");
    save();
    const QByteArray good = ReadFile(file);

    for (int round = 0; round < Scaled(12); ++round) {
        const QByteArray damaged =
            Damaged(good, {"\r\n", "[", "]", ":", " ... ", ". ", "K", "\r\n[Event: 99999999999]\r\n",
                           "\r\n[W: KA1, A2, Z9  B: ]\r\n", QByteArray(300, '\xff'), QByteArray(2, '\0')});
        SCOPED_TRACE(damaged.toPercentEncoding(" []:").toStdString());
        ReplaceFile(file, damaged);
        open(random.Below(2));
        ExpectOnlyMessages("^Партия загружена не до конца|выиграли");
        CheckGame(*form);

        StartGame(BookLine);
        const QString end = form->Board.GetFinalPositionText();
        save();
        if (const QByteArray after = ReadFile(file); after == damaged) {
            EXPECT_THAT(boxes.Take().join('|').toStdString(), testing::StartsWith("Неверный номер партии"));
        } else {
            EXPECT_TRUE(after.startsWith(damaged));
            Execute({actGameNew});
            open(0);
            EXPECT_EQ(form->Board.GetFinalPositionText(), end);
            EXPECT_THAT(boxes.Take(), testing::IsEmpty());
        }
    }
}

TEST_F(DamagedFiles, SettingsAreSkippedInSilenceAndWhatIsNotOursIsKept) {
    const QByteArrayList values = {"",
                                   "0",
                                   "-1",
                                   "1",
                                   "99999",
                                   "2147483647",
                                   "-2147483648",
                                   "1e99",
                                   "99999999999",
                                   "True",
                                   "False",
                                   "imlBig2D",
                                   "Board",
                                   ",,,",
                                   "-9,-9,0,0",
                                   "\"",
                                   "\xff\x98",
                                   "2147483647,2147483647,-2147483648,-2147483648",
                                   "-2147483648,-2147483648,2147483647,2147483647"};
    CopyDataFiles(directory.path());
    Start();
    Execute({actWindowMove, actWindowTime, actWindowHashe, actWindowAccount, actWindowInfo});
    Accept(actDBGameList);
    Accept(actTimeSet);
    form.reset();
    const QByteArrayList good = ReadFile(folder.SettingsFile()).split('\n');

    for (int round = 0; round < Scaled(6); ++round) {
        QByteArrayList lines = good;
        for (QByteArray& line : lines) {
            if (const qsizetype value = line.indexOf('=') + 1; value > 0 && random.OneIn(3)) {
                line = line.first(value) +
                       (random.OneIn(4) ? Damaged(line.sliced(value), values) : random.OneOf(values)) + '\r';
            }
        }
        const QByteArray damaged = "[Other]\r\nKey=kept\r\n[More]\r\n" + Damaged(lines.join('\n'), {"\r\n", "[", "="});
        SCOPED_TRACE(damaged.toPercentEncoding(" []=,\n").toStdString());
        WriteSettings(damaged);
        Start();
        EXPECT_TRUE(form->screen()->geometry().intersects(form->frameGeometry()));
        StartGame("c3-d4");
        EXPECT_EQ(form->Board.History().size(), 1U);
        form->grab();
        for (const TActionId action : {actSettingCommon, actDBGameList})
            Accept(action);
        CheckGame(*form);
        form.reset();
        EXPECT_THAT(boxes.Take(), testing::IsEmpty());
        EXPECT_EQ(Setting("Other", "Key"), "kept");
    }
}

TEST_F(DamagedFiles, ALanguageFileCostsAtMostOneMessage) {
    const auto back = qScopeGuard([folder = QDir::currentPath()] { QDir::setCurrent(folder); });
    QDir::setCurrent(directory.path());
    TVelaMessages messages;
    const QByteArray language = QByteArray::fromHex("0200") + "ru" + QByteArray(1 + 2 + 64, '\0');
    for (int round = 0; round < Scaled(6); ++round) {
        const QByteArray damaged = QByteArray::fromHex("0c00") + "VelaMultiLNG" + '\0' +
                                   Damaged(QByteArray::fromHex("0300") + language.repeated(3), {"\xff\xff"});
        ReplaceFile("morvandel.lng", damaged);
        Start();
        EXPECT_EQ(messages.Take().size(), form->MainLNG.LangFile().isEmpty() ? 1 : 0);
        EXPECT_THAT(boxes.Take(), testing::IsEmpty());
        EXPECT_EQ(ReadFile("morvandel.lng"), damaged);
    }
}

class DamagedDatabase : public DamagedFiles {
protected:
    void SetUp() override {
        CopyDataFiles(directory.path(), {"morvandel.mdb", "COUNT02.mdb"});
        Start();
        for (const char* moves : {BookLine, "c3-d4 f6-e5 d4:f6"}) {
            StartGame(moves);
            Accept(actGameSave);
        }
        Execute({actWindowMove});
        form.reset();
        ASSERT_EQ(ReadableMoves().size(), 4);
        good = ReadFile(file);
    }

    // The rows of the stored games, up to the first that cannot be read.
    QStringList ReadableMoves() const {
        QStringList rows;
        try {
            TSqlConnection database;
            database.Open(file, TSqlAccess::ReadOnly);
            TSqlStatement moves(database,
                                "SELECT printf('%s %s %s %s', GAME_ID, WHITE_MOVE, BLACK_MOVE, WHITE_POSITION)"
                                " FROM GAME_MOVES");
            while (moves.Step())
                rows << moves.Value(0).toString();
        } catch (const EDatabaseError&) {
        }
        return rows;
    }

    // Every command that reads or writes the database, then a move of the computer from the book and in an ending.
    void UseEverything() {
        const QByteArray before = ReadFile(file);
        const QStringList moves = ReadableMoves();
        Start();
        const bool opened = Enabled(actDBGameList);
        StartGame(BookLine);
        EXPECT_EQ(form->Board.History().size(), 4U);
        form->grab();
        if (opened) {
            for (const TActionId action : {actDBChangeScore, actGameSave, actGameSaveDebut, actDBEdit})
                Accept(action);
            form->dmBoard->tblGame.First();
            Accept(actDBGameList);
            Accept(actDBSearchPosition);
        }
        for (const char* position : {"", "300000000000000001000000000000001"}) {
            form->Board.LoadGame({}, position);
            Execute({actMoveHumanComputer, actMoveComputerMove});
            AwaitHalfMoves(1);
            Execute({actMoveHumanMove});
        }
        CheckGame(*form);
        CheckNothingIsPending(*form);
        form.reset();

        // A file that does not open is reported once, at start.
        const QStringList shown = boxes.Take();
        EXPECT_EQ(shown.filter(QRegularExpression("^Не удалось открыть базу данных")).size(), opened ? 0 : 1);
        for (const QString& text : shown) {
            EXPECT_TRUE(
                text.contains(QRegularExpression("^Файл базы данных поврежден|^Партия загружена не до конца|"
                                                 "^Партия не загружена|^Не указан дебют|выиграл|"
                                                 "^Не удалось открыть базу данных")))
                << text.toStdString();
        }
        EXPECT_THAT(ReadableMoves(), testing::IsSupersetOf(moves));
        EXPECT_TRUE(opened || ReadFile(file) == before);
    }

    const QString file = directory.filePath("morvandel.mdb");
    QByteArray good;
};

TEST_F(DamagedDatabase, BrokenPagesAreReportedOrLeaveTheProgramWithoutADatabase) {
    constexpr int PageSize = 4096;
    const QString endings = directory.filePath("COUNT02.mdb");
    const QByteArray goodEndings = ReadFile(endings);
    const auto withBrokenPage = [&](QByteArray bytes) {
        // A page keeps its directory at the start and its rows at the end.
        const int page = random.Below(bytes.size() / PageSize) * PageSize;
        for (int left = 1 + random.Below(20); left > 0; --left) {
            const int offset = random.OneIn(4) ? random.Below(16) : PageSize - 1 - random.Below(300);
            bytes[page + offset] = char(random.Below(256));
        }
        return bytes;
    };
    for (int round = 0; round < Scaled(4); ++round) {
        SCOPED_TRACE(round);
        ReplaceFile(file, withBrokenPage(good));
        ReplaceFile(endings, withBrokenPage(goodEndings));
        UseEverything();
    }
}

TEST_F(DamagedDatabase, ValuesThatTheProgramWouldNeverWriteDoNoHarm) {
    const QStringList values = {"NULL",  "''",    "-1",      "9223372036854775807",   "-9223372036854775808",
                                "1e300", "'ход'", "x'00ff'", "printf('%.300c', '4')", "printf('%.33c', '9')"};
    for (int round = 0; round < Scaled(4); ++round) {
        ReplaceFile(file, good);
        QStringList changes;
        {
            TSqlConnection database;
            database.Open(file);
            TSqlStatement columns(
                database,
                "SELECT t.name, c.name FROM sqlite_schema t, pragma_table_info(t.name) c"
                " WHERE t.type = 'table' AND t.name NOT LIKE 'sqlite%' AND NOT c.pk AND NOT c.\"notnull\"");
            while (columns.Step()) {
                if (random.OneIn(5)) {
                    changes << QString("UPDATE %1 SET %2 = %3")
                                   .arg(columns.Value(0).toString(), columns.Value(1).toString(), random.OneOf(values));
                }
            }
            database.ExecuteScript(changes.join(';'));
        }
        SCOPED_TRACE(changes.join('\n').toStdString());
        UseEverything();
    }
}

}  // namespace
