#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "kit/data/KitDataUtils.h"
#include "kit/data/KitMemoryData.h"
#include "platform/core/IniFile.h"
#include "platform/data/DataSource.h"
#include "platform/data/FieldDataLink.h"
#include "support/DataSetWalk.h"
#include "support/Printers.h"

namespace {

using testing::ThrowsMessage;

class KitMemoryData : public testing::Test {
protected:
    KitMemoryData() {
        table.setObjectName("tbl");
        table.AddFields({{"ID", ftAutoInc}, {"MOVE", ftString, 5}, {"NOTE", ftMemo}});
        table.Open();
    }

    void Add(const QStringList& moves) {
        for (const QString& move : moves) {
            table.Append();
            table.SetFieldValues("MOVE", move);
            table.Post();
        }
    }

    QString Move() const { return table.FieldByName("MOVE")->AsString(); }

    kit::TKitMemoryData table;
};

TEST(KitMemoryDataWalk, BehavesLikeAPlainList) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        kit::TKitMemoryData table;
        table.FieldDefs = {{"TAG", ftInteger}, {"RANK", ftInteger}};
        table.SetOnFilterRecord([&] { return table.FieldByName("RANK")->AsInteger() >= 3; });
        table.Open();
        WalkAgainstModel(table, {.InsertsInPlace = true}, seed);
    }
}

TEST_F(KitMemoryData, CutsLongTextsAndReadsEmptyOnesAsNull) {
    Add({"c3:e5:g7"});
    EXPECT_EQ(Move(), "c3:e5");
    Add({""});
    EXPECT_TRUE(table.FieldByName("MOVE")->IsNull());
}

TEST_F(KitMemoryData, NumbersRecordsAnewOnlyAfterAClose) {
    Add({"a", "b"});
    EXPECT_EQ(table.FieldValues("ID"), 2);
    table.EmptyTable();
    EXPECT_TRUE(table.Active() && kit::IsDataSetEmpty(table));
    Add({"c"});
    EXPECT_EQ(table.FieldValues("ID"), 3);
    EXPECT_EQ(table.Bookmark(), -2147483647);
    table.Close();
    table.Open();
    EXPECT_EQ(table.RecordCount(), 0);
    Add({"d"});
    EXPECT_EQ(table.FieldValues("ID"), 1);
}

TEST_F(KitMemoryData, BookmarkOfADeletedRecordStaysValidButLeadsNowhere) {
    Add({"a", "b", "c"});
    table.First();
    const TBookmark deleted = table.Bookmark();
    table.Delete();
    table.Last();
    EXPECT_TRUE(table.BookmarkValid(deleted));
    EXPECT_FALSE(table.BookmarkValid({}) || table.BookmarkValid(*table.Bookmark() + 1));
    EXPECT_LT(table.CompareBookmarks(deleted, table.Bookmark()), 0);
    EXPECT_GT(table.CompareBookmarks(deleted, {}), 0);
    table.GotoBookmark(deleted);
    EXPECT_EQ(Move(), "c");
}

TEST_F(KitMemoryData, DeletingUnderAFilterMovesBackAndTheCountIgnoresTheFilter) {
    Add({"a", "-", "b", "-", "c"});
    table.SetOnFilterRecord([&] { return Move() != "-"; });
    table.SetFiltered(true);
    table.Next();
    table.Delete();
    EXPECT_EQ(Move(), "a");
    EXPECT_EQ(table.RecordCount(), 4);
    EXPECT_FALSE(table.IsSequenced());
}

TEST_F(KitMemoryData, LocatesFromTheCurrentRecordAndStaysWhenNothingMatches) {
    Add({"c3-d4", "ёж", "c3-b4", "f6-g5"});
    const struct {
        int from;
        QString fields;
        QVariant values;
        TLocateOptions options;
        int found;
    } cases[] = {{4, "MOVE", "C3", loCaseInsensitive | loPartialKey, 1},
                 {3, "MOVE", "C3", loCaseInsensitive | loPartialKey, 3},
                 {2, "MOVE", "C3", loCaseInsensitive, 0},
                 {2, "MOVE", "C3", loPartialKey, 0},
                 {1, "MOVE", "ЁЖ", loCaseInsensitive, 2},
                 {1, "id; move", QVariantList{"3", "c3"}, loPartialKey, 3},
                 {2, "ID", "three", {}, 0}};
    for (const auto& c : cases) {
        table.SetRecNo(c.from);
        EXPECT_EQ(table.Locate(c.fields, c.values, c.options), c.found != 0) << &c - cases;
        EXPECT_EQ(table.RecNo(), c.found != 0 ? c.found : c.from) << &c - cases;
    }
}

TEST_F(KitMemoryData, BlobStreamsTruncateAndFollowTheEdit) {
    TField& note = *table.FieldByName("NOTE");
    TDataSource source(&table);
    TFieldDataLink link;
    link.SetDataSource(&source);
    link.SetFieldName("NOTE");
    QStringList shown;
    QObject::connect(&link, &TFieldDataLink::OnDataChange, [&] { shown << note.AsString(); });

    table.Append();
    shown.clear();
    auto stream = table.CreateBlobStream(note, QIODevice::WriteOnly);
    stream->write("a long");
    EXPECT_EQ(note.AsString(), "a long");
    stream->write(" note");
    EXPECT_EQ(note.AsString(), "a long note");
    EXPECT_TRUE(shown.isEmpty());
    stream.reset();
    EXPECT_EQ(shown, QStringList{"a long note"});
    table.Post();
    EXPECT_THROW(table.CreateBlobStream(note, QIODevice::WriteOnly), EDatabaseError);

    table.Edit();
    stream = table.CreateBlobStream(note, QIODevice::WriteOnly);
    stream->write("short");
    table.Cancel();
    EXPECT_EQ(stream->write("er"), -1);
    stream.reset();
    EXPECT_EQ(table.CreateBlobStream(note, QIODevice::ReadOnly)->readAll(), "a long note");
}

TEST_F(KitMemoryData, ABlobStreamWritesOnlyIntoTheEditItWasOpenedFor) {
    TField& note = *table.FieldByName("NOTE");
    const auto notes = [&] {
        QStringList all;
        for (table.First(); !table.Eof(); table.Next())
            all << note.AsString();
        return all;
    };
    const struct {
        const char* path;
        std::function<void()> leave;
        QStringList notes;
    } cases[] = {
        {"post", [&] { table.Post(); }, {"mine", "other"}},
        {"cancel", [&] { table.Cancel(); }, {"", "other"}},
        {"scroll", [&] { table.Next(); }, {"mine", "other"}},
        {"delete", [&] { table.Delete(); }, {"other"}},
        {"empty", [&] { table.EmptyTable(); }, {"other"}},
        {"close", [&] { table.Close(), table.Open(); }, {"other"}},
    };
    for (const auto& [path, leave, after] : cases) {
        SCOPED_TRACE(path);
        table.EmptyTable();
        Add({"a", "b"});
        table.First();
        table.Edit();
        auto stream = table.CreateBlobStream(note, QIODevice::ReadWrite);
        EXPECT_EQ(stream->write("mine"), 4);
        leave();
        // The last record, or a new one in an empty table.
        table.Last();
        table.Edit();
        note.SetValue("other");
        EXPECT_EQ(stream->write("more"), -1);
        EXPECT_EQ(stream->errorString(), "Blob stream's record is no longer in edit mode");
        stream->seek(0);
        EXPECT_EQ(stream->read(4), "");
        stream.reset();
        EXPECT_EQ(note.AsString(), "other");
        table.Post();
        EXPECT_EQ(notes(), after);
    }

    // A table that is closed takes its default fields with it.
    kit::TKitMemoryData defaults;
    defaults.FieldDefs = {{"NOTE", ftMemo}};
    defaults.Open();
    defaults.Append();
    auto stream = defaults.CreateBlobStream(*defaults.FieldByName("NOTE"), QIODevice::WriteOnly);
    defaults.Close();
    EXPECT_EQ(stream->write("late"), -1);
}

TEST_F(KitMemoryData, BlobStreamsOnOneFieldShareItsText) {
    TField& note = *table.FieldByName("NOTE");
    table.Append();
    auto first = table.CreateBlobStream(note, QIODevice::WriteOnly);
    first->write("a long note");
    auto second = table.CreateBlobStream(note, QIODevice::ReadWrite);
    EXPECT_EQ(second->readAll(), "a long note");
    second->seek(2);
    second->write("song");
    first->write(" here");
    EXPECT_EQ(note.AsString(), "a song note here");
    EXPECT_EQ(second->readAll(), " note here");

    // A text refused leaves the one before, and the stream where it was.
    note.OnValidate = [](const QVariant& value) {
        if (value.toByteArray().contains('!'))
            throw EDatabaseError("No shouting");
    };
    second->seek(0);
    EXPECT_EQ(second->write("A!"), -1);
    EXPECT_EQ(second->errorString(), "No shouting");
    EXPECT_EQ(second->pos(), 0);
    EXPECT_EQ(note.AsString(), "a song note here");
    EXPECT_EQ(first->write("!!"), -1);
    EXPECT_EQ(note.AsString(), "a song note here");
    EXPECT_EQ(first->write("."), 1);
    EXPECT_EQ(note.AsString(), "a song note here.");

    auto third = table.CreateBlobStream(note, QIODevice::WriteOnly);
    EXPECT_TRUE(note.IsNull());
    EXPECT_EQ(first->write("?"), 1);
    EXPECT_EQ(note.AsBytes(), QByteArray(17, '\0') + "?");
}

TEST_F(KitMemoryData, SaysWhatItRefuses) {
    Add({"a"});
    TField& move = *table.FieldByName("MOVE");
    EXPECT_THAT([&] { move.SetValue("b"); }, ThrowsMessage<EDatabaseError>("Dataset not in edit or insert mode"));
    move.SetReadOnly(true);
    table.Edit();
    EXPECT_THAT([&] { move.SetValue("b"); }, ThrowsMessage<EDatabaseError>("Field 'MOVE' cannot be modified"));

    for (const TFieldType type : {ftCursor, ftFMTBcd, ftTimeStamp}) {
        kit::TKitMemoryData other;
        other.FieldDefs = {{"ID", ftInteger}, {"ODD", type}};
        EXPECT_THAT([&] { other.Open(); }, ThrowsMessage<EDatabaseError>("Field 'ODD' is of an unknown type"));
        EXPECT_FALSE(other.Active());
    }
}

TEST_F(KitMemoryData, SavesAndRestoresTheLayoutOfItsFields) {
    const QTemporaryDir folder;
    TIniFile ini(folder.filePath("fields.ini"));
    kit::SaveFields(table, ini);
    EXPECT_EQ(ini.ReadString("tbl", "tblMOVE"), "1,5,1");

    Add({"a"});
    ini.WriteString("Own", "tblID", "2, 45 0");
    ini.WriteString("Own", "tblNOTE", "0,wide");
    kit::RestoreFields(table, ini, "Own", false);
    EXPECT_EQ(table.Fields(), table.FieldList("NOTE;MOVE;ID"));
    EXPECT_EQ(table.FieldByName("ID")->DisplayWidth(), 45);
    EXPECT_EQ(table.FieldByName("NOTE")->DisplayWidth(), 10);
    EXPECT_EQ(table.FieldValues("ID;MOVE"), QVariant(QVariantList{1, "a"}));
    EXPECT_TRUE(table.FieldByName("ID")->Visible());
    kit::RestoreFields(table, ini, "Own", true);
    EXPECT_FALSE(table.FieldByName("ID")->Visible());
}

TEST_F(KitMemoryData, AnObjectFieldIsTheListOfItsChildren) {
    kit::TKitMemoryData games;
    games.FieldDefs = {
        {.Name = "WHITE",
         .Type = ftADT,
         .ChildDefs = {{"NAME", ftString, 4}, {.Name = "BORN", .Type = ftADT, .ChildDefs = {{"YEAR", ftInteger}}}}},
        {"TOUR", ftInteger}};
    games.Open();
    TField& white = *games.FieldByName("WHITE");
    EXPECT_EQ(games.FieldByName("WHITE.BORN.YEAR")->Index(), 3);
    games.Append();
    EXPECT_TRUE(white.IsNull());
    white.SetValue(QVariantList{"Иванов", 1970});
    games.Post();
    EXPECT_EQ(white.AsString(), "(Иван; (1970))");
    EXPECT_TRUE(games.Locate("WHITE.BORN.YEAR", 1970));

    games.Edit();
    white.Clear();
    EXPECT_TRUE(games.FieldByName("WHITE.BORN.YEAR")->IsNull());
    white.SetReadOnly(true);
    EXPECT_THROW(games.SetFieldValues("WHITE.NAME", "x"), EDatabaseError);
}

TEST_F(KitMemoryData, ARecordCancelledJustBeforePostingIsNotStored) {
    QObject::connect(&table, &TDataSet::BeforePost, &table, &TDataSet::Cancel);
    Add({"c3-d4"});
    EXPECT_EQ(table.RecordCount(), 0);
}

}  // namespace
