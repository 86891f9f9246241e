#include <random>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "grid/GridFixture.h"
#include "grid/exchange/GridClipboard.h"
#include "grid/exchange/TaggedFormat.h"
#include "grid/exchange/TextExport.h"
#include "grid/exchange/TextImport.h"
#include "platform/sql/SqlConnection.h"
#include "platform/sql/SqlTable.h"
#include "platform/ui/grid/BookmarkList.h"
#include "support/MessageBoxes.h"

namespace grid {
namespace {

const QString InvalidText = "TDataGridImportAsText.CheckState: Invalid text format";
const QString InvalidTagged = "TDataGridImportAsVCLDBIF.ReadPrefix: Invalid VCLDBIF format";

template <class Exporter>
QByteArray Saved(TCustomDataGrid& grid) {
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    ExportGridToStream<Exporter>(grid, stream, true);
    return stream.data();
}

// The failure's message, if there is one.
template <class Importer>
QString Load(TCustomDataGrid& grid, QByteArray bytes, bool all = false) {
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    try {
        ImportGridFromStream<Importer>(grid, stream, all);
        return {};
    } catch (const EConvertError&) {
        return "refused by the field";
    } catch (const Exception& failure) {
        return failure.Message();
    }
}

class Import : public TGridFixture {
protected:
    Import() {
        UseColumns({"NAME", "YEAR"});
        grid.SetOptions(grid.Options().setFlag(dgTitles, false));
        Reset();
    }
    void Reset() {
        games.Cancel();
        grid.Selection().Clear();
        games.EmptyTable();
        AppendRecords(games, {{"a", 1}, {"b", 2}, {"c", 3}});
    }
    QString Table() { return FromCp1251(Saved<TDataGridExportAsText>(grid)).replace("\r\n", " ").replace('\t', ':'); }
    QString LoadText(const QString& text, bool all = false) {
        return Load<TDataGridImportAsText>(grid, ToCp1251(text), all);
    }
    void SelectRecord(int number) {
        games.SetRecNo(number);
        grid.SelectedRows().SetCurrentRowSelected(true);
    }
    void SelectRectangle(int left, int top, int right, int bottom) {
        games.SetRecNo(top);
        grid.Selection().Rect().Select(left, games.Bookmark(), false);
        games.SetRecNo(bottom);
        grid.Selection().Rect().Select(right, games.Bookmark(), true);
    }
};

TEST_F(Import, TextIsCutIntoRowsAndCells) {
    const std::pair<QString, QString> cases[] = {
        {"", "a:1 b:2 c:3"},
        {"я\t7\r\ny", "я:7 y:2 c:3"},
        {"x\t7\tdropped\r\n", "x:7 b:2 c:3"},
        {"\t7\r\n\r\nz\t\r\n", ":7 b:2 z:3"},
        {"x\t\t\r\n", "x: b:2 c:3"},
        {"x\ny\t7", "x\ny:7 b:2 c:3"},
    };
    for (const auto& [text, table] : cases) {
        Reset();
        EXPECT_EQ(LoadText(text), "");
        EXPECT_EQ(games.RecNo(), 1);
        EXPECT_EQ(Table(), table);
    }
}

TEST_F(Import, RowsGoWhereTheSelectionOrTheCurrentCellSays) {
    const auto noAppending = [&] { grid.SetAllowedOperations(alopUpdate); };
    const struct {
        const char* name;
        std::function<void()> prepare;
        QString table;
    } cases[] = {
        {"at the end", [&] { games.Last(); }, "a:1 b:2 4:40 5:50 6:60"},
        {"before the end", [&] { games.Next(); }, "a:1 4:40 5:50 6:60"},
        {"no appending", [&] { games.Last(), noAppending(); }, "a:1 b:2 4:40"},
        {"empty", [&] { games.EmptyTable(); }, "4:40 5:50 6:60"},
        {"inserting", [&] { games.Next(), games.Insert(); }, "a:1 4:40 5:50 6:60 b:2 c:3"},
        {"appending", [&] { games.Append(); }, "a:1 b:2 c:3 4:40 5:50 6:60"},
        {"second column", [&] { grid.SetSelectedIndex(1); }, "a:4 b:5 c:6"},
        {"records", [&] { SelectRecord(3), SelectRecord(1); }, "4:40 b:2 5:50"},
        {"rectangle", [&] { SelectRectangle(1, 2, 1, 1); }, "a:4 b:5 c:3"},
        {"columns", [&] { games.Last(), grid.Selection().Columns().Select(Column(0), false); }, "4:1 5:2 6:3"},
        {"all", [&] { games.Last(), grid.Selection().SelectAll(); }, "4:40 5:50 6:60"},
        {"read-only column", [&] { Column(0).SetReadOnly(true); }, "a:40 b:50 c:60"},
        {"read-only grid", [&] { games.Last(), grid.SetReadOnly(true); }, "a:1 b:2 c:3"},
    };
    for (const auto& each : cases) {
        Reset();
        grid.SetSelectedIndex(0);
        grid.SetAllowedOperations(alopUpdate | alopAppend);
        each.prepare();
        EXPECT_EQ(LoadText("4\t40\r\n5\t50\r\n6\t60"), "") << each.name;
        EXPECT_EQ(Table(), each.table) << each.name;
    }
}

TEST_F(Import, TextFindsItsKeyInALookupOrAKeyList) {
    AppendRecords(scores, {{4, "Хор"}});
    UseColumns({"SCORE", "NAME"});
    Column(1).SetKeyList({"k1", "k2"});
    Column(1).SetPickList({"один", "два"});
    EXPECT_EQ(LoadText("отл\tдва\r\nхор\tтри\r\nОтличный", true), "");
    EXPECT_EQ(Table(), "Отличный:два Хор: Отличный:");
    EXPECT_EQ(Field("NAME").AsString(), "k2");
    EXPECT_EQ(LoadText("нет такого\r\n\tодин", true), "");
    EXPECT_EQ(Table(), "Отличный:два :один Отличный:");
}

TEST_F(Import, AFailureKeepsWhatWasPostedAndLeavesTheRestInEdit) {
    EXPECT_EQ(LoadText("x\t7\r\ny\t8\rz"), InvalidText);
    EXPECT_EQ(games.State(), dsEdit);
    EXPECT_FALSE(games.ControlsDisabled());
    games.Cancel();
    EXPECT_EQ(Table(), "x:7 b:2 c:3");
}

TEST_F(Import, TaggedStreamsAreCheckedNotTrusted) {
    const QByteArray head = "56434c44424946 07";
    const struct {
        QByteArray hex;
        QString failure;
        QString table = "a:1 b:2 c:3";
    } cases[] = {
        // Any version, a named column, no value, null, an unknown tag, and a third column that has no place.
        {head + "03000000 01414200 0000 0100  01 02 0305000000  0501000000ff 09 02  00", "", "a: я:2 c:3"},
        {head + "00000000 00", ""},
        {"56434c44424947 01 01000000 0100 02 00", InvalidTagged},
        {head + "0100", InvalidTagged},
        {head + "00000000 02 00", InvalidTagged},
        {head + "ffffffff 02 00", InvalidTagged},
        {head + "ffffff7f 0100 02 00", InvalidTagged},
        {head + "01000000 0100", InvalidTagged},
        {head + "01000000 0100 05 ffffffff 00", InvalidTagged},
        {head + "01000000 0100 06 ffffff7f 00", InvalidTagged},
        {head + "01000000 0100 04 00000000", InvalidTagged},
    };
    for (const auto& each : cases) {
        Reset();
        EXPECT_EQ(Load<TDataGridImportAsVCLDBIF>(grid, QByteArray::fromHex(each.hex)), each.failure) << each.hex.data();
        EXPECT_EQ(Table(), each.table) << each.hex.data();
    }
}

TEST(RoundTrip, EveryCarriedFieldTypeComesBack) {
    QByteArray allBytes;
    for (int byte = 0; byte < 256; ++byte)
        allBytes += char(byte);
    const std::pair<QList<TFieldType>, QVariant> samples[] = {
        {{ftString, ftFixedChar, ftWideString, ftGuid, ftMemo, ftFmtMemo, ftOraClob}, "Ёж\t{\r\n"},
        {{ftSmallint, ftInteger}, -32768},
        {{ftWord}, 65535},
        {{ftAutoInc}, 1},
        {{ftLargeint}, Q_INT64_C(-9007199254740993)},
        {{ftBoolean}, false},
        // A table in memory has no room for exact decimals and time stamps, which travel as the floats do.
        {{ftFloat, ftCurrency, ftBCD}, -0.1},
        {{ftDate, ftDateTime}, 38346.0},
        {{ftTime}, 0.75},
        {{ftBytes, ftVarBytes, ftBlob, ftGraphic, ftParadoxOle, ftDBaseOle, ftTypedBinary, ftOraBlob}, allBytes},
    };
    kit::TKitMemoryData table;
    QVariantList values;
    for (const auto& [types, value] : samples) {
        for (const TFieldType type : types) {
            // A blob is only written where its field takes text.
            table.AddField({QString("F%1").arg(type), type}).OnSetText = [](const QString&) {};
            values.append(value);
        }
    }
    table.Open();
    AppendRecords(table, {values, {}});
    const auto contents = [&] {
        QVariantList all;
        for (table.First(); !table.Eof(); table.Next()) {
            for (const TField* field : table.Fields())
                all.append(field->DataType() == ftAutoInc ? QVariant() : field->Value());
        }
        return all;
    };
    TDataSource source(&table);
    TDataGrid grid;
    grid.SetDataSource(&source);

    const QVariantList before = contents();
    const QByteArray bytes = Saved<TDataGridExportAsVCLDBIF>(grid);
    table.EmptyTable();
    EXPECT_EQ(Load<TDataGridImportAsVCLDBIF>(grid, bytes, true), "");
    EXPECT_EQ(contents(), before);
}

TEST_F(Import, MutatedStreamsEndInSuccessOrAStatedFailure) {
    UseColumns({"NAME", "YEAR", "FEE", "WON", "SCORE"});
    const QByteArray originals[] = {Saved<TDataGridExportAsText>(grid), Saved<TDataGridExportAsVCLDBIF>(grid)};
    const QByteArray telling("\0\1\2\3\4\5\6\t\n\r\x7F\x80\xFF", 13);
    std::mt19937 random(2004);
    QSet<QString> outcomes;
    for (int round = 0; round < 1500; ++round) {
        const bool tagged = round % 2;
        QByteArray bytes = originals[tagged];
        for (int edits = 1 + random() % 3; edits > 0; --edits) {
            const char byte = random() % 2 ? char(random()) : telling[random() % telling.size()];
            const qsizetype place = random() % bytes.size();
            bytes.replace(place, random() % 3, QByteArray(random() % 3, byte));
        }
        Reset();
        outcomes += tagged ? Load<TDataGridImportAsVCLDBIF>(grid, bytes) : Load<TDataGridImportAsText>(grid, bytes);
        ASSERT_FALSE(games.ControlsDisabled());
        ASSERT_LE(games.RecordCount(), bytes.size());
    }
    EXPECT_EQ(outcomes, QSet<QString>({"", InvalidText, InvalidTagged, "refused by the field"}));
}

TEST_F(Import, AFileComesBackAndAMissingOneChangesNothing) {
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("игры.txt");
    EXPECT_THROW(TDataGridImportAsText(grid).LoadFromFile(fileName, true), Exception);
    AppendRecords(games, {{"Ёж", 4}});
    TDataGridExportAsText(grid).SaveToFile(fileName, true);
    games.EmptyTable();
    TDataGridImportAsText(grid).LoadFromFile(fileName, true);
    EXPECT_EQ(Table(), "a:1 b:2 c:3 Ёж:4");
}

TEST_F(Import, AShortPasteDoesNotWalkALongTable) {
    FillUpTo(200);
    const QSignalSpy moves(&games, &TDataSet::AfterScroll);
    EXPECT_EQ(LoadText("x\t7"), "");
    EXPECT_LT(moves.count(), 20);
    EXPECT_EQ(Field("YEAR").AsInteger(), 7);
}

// The same three records in a table that sorts them by name.
class SqlImport : public Import {
protected:
    SqlImport() {
        db.Open(folder.filePath("games.mdb"), TSqlAccess::Create);
        db.ExecuteScript(R"(
            PRAGMA synchronous = OFF;
            CREATE TABLE GAME (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME VARCHAR(5) UNIQUE, YEAR INTEGER);
            INSERT INTO GAME (NAME, YEAR) VALUES ('c', 3), ('a', 1), ('b', 2);)");
        table.SetIndexFieldNames("NAME");
        table.Open();
        source.SetDataSet(&table);
    }

    const QTemporaryDir folder;
    TSqlConnection db;
    TSqlTable table{db, "GAME"};
};

TEST_F(SqlImport, EachRecordTakesOneRowAlthoughTheChangesSortThemAnew) {
    table.Next();
    EXPECT_EQ(LoadText("я\t4\r\nё\t5\r\nж\t6"), "");
    EXPECT_EQ(table.FieldValues("NAME"), "я");
    EXPECT_EQ(Table(), "a:1 ё:5 ж:6 я:4");

    const QByteArray bytes = Saved<TDataGridExportAsVCLDBIF>(grid);
    DeleteGridSelection(grid, true);
    EXPECT_EQ(Table(), "");
    EXPECT_EQ(Load<TDataGridImportAsVCLDBIF>(grid, bytes), "");
    EXPECT_EQ(Table(), "a:1 ё:5 ж:6 я:4");
}

TEST_F(SqlImport, ARowThatTheTableRefusesEndsTheLoadAndStaysInEdit) {
    EXPECT_NE(LoadText("x\t7\r\nx\t8\r\nz\t9"), "");
    EXPECT_EQ(table.State(), dsEdit);
    EXPECT_FALSE(table.ControlsDisabled());
    table.Cancel();
    EXPECT_EQ(Table(), "b:2 c:3 x:7");
}

TEST_F(SqlImport, SelectedRecordsStayMarkedWhenAPasteReversesThem) {
    TBookmarkList& rows = grid.SelectedRows();
    for (; !table.Eof(); table.Next())
        rows.SetCurrentRowSelected(true);
    EXPECT_EQ(LoadText("z\r\ny\r\nx"), "");
    for (table.First(); !table.Eof(); table.Next())
        EXPECT_TRUE(rows.CurrentRowSelected());
    rows.SetCurrentRowSelected(false);
    rows.Delete();
    EXPECT_EQ(Table(), "z:1");
}

TEST_F(Import, TheClipboardHoldsFourFormatsWithTheDesktopsPlainText) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // Copying nothing still replaces what the clipboard held.
    clipboard.setText("old");
    CopyGridSelection(grid, false);
    EXPECT_EQ(clipboard.text(), "");
    EXPECT_EQ(clipboard.mimeData()->data("Csv"), QByteArray(1, '\0'));
    EXPECT_EQ(clipboard.mimeData()->data("Rich Text Format"), EmptyRtfDocument() + '\0');
    EXPECT_TRUE(clipboard.mimeData()->hasFormat("VCLDBIF"));
    EXPECT_EQ(clipboard.mimeData()->data("VCLDBIF"), "");

    clipboard.setText("Müller\t7\nЯ\t8\r\n");
    PasteToGrid(grid, false);
    SelectRectangle(0, 1, 1, 2);
    CopyGridSelection(grid, false);
    EXPECT_EQ(clipboard.text(), "Müller\t7\nЯ\t8");
    EXPECT_EQ(clipboard.mimeData()->data("Csv"), QByteArray("\"M?ller\";\"7\"\r\n\"\xDF\";\"8\"") + '\0');
    EXPECT_TRUE(clipboard.mimeData()->data("Rich Text Format").endsWith(QByteArray("}") + '\0'));

    // Its own format goes first, and alone can carry a null.
    auto* contents = new QMimeData;
    contents->setText("x\t9");
    contents->setData("VCLDBIF", QByteArray::fromHex("56434c44424946 01 02000000 0100 0100 01 02 00"));
    clipboard.setMimeData(contents);
    PasteToGrid(grid, true);
    EXPECT_EQ(Table(), "M?ller: Я:8 c:3");
}

TEST_F(Import, ClearingCellsEmptiesTheKeyOfALookupAndLeavesWhatMayNotBeChanged) {
    UseColumns({"NAME", "YEAR", "SCORE"});
    Column(1).SetReadOnly(true);
    games.Edit();
    Field("SCORE_ID").SetValue(2);
    games.Post();
    ClearSelectedCells({&Column(0), &Column(1), &Column(2)});
    games.Post();
    EXPECT_TRUE(Field("NAME").IsNull());
    EXPECT_EQ(Field("YEAR").AsInteger(), 1);
    EXPECT_TRUE(Field("SCORE_ID").IsNull());
}

TEST_F(Import, DeletingAsksAsFitsTheSelection) {
    const struct {
        std::function<void()> select;
        QStringList questions;
        QString table;
    } cases[] = {
        {[] {}, {}, "a:1 b:2 c:3"},
        {[&] { SelectRecord(2); }, {"Delete record?"}, "a:1 c:3"},
        {[&] { SelectRecord(1), SelectRecord(3); }, {"Delete all selected records?"}, "b:2"},
        {[&] { SelectRectangle(0, 2, 0, 3); }, {"Clear selected cells?"}, "a:1 :2 :3"},
        {[&] { grid.Selection().Columns().Select(Column(1), false); }, {}, "a: b: c:"},
        {[&] { grid.Selection().SelectAll(); }, {}, ""},
        // The rectangle has lost its last record, and must not run on.
        {[&] { SelectRectangle(0, 1, 0, 2), games.Delete(); }, {"Clear selected cells?"}, ":1 c:3"},
    };
    TMessageBoxes boxes;
    for (const auto& each : cases) {
        Reset();
        each.select();
        DeleteGridSelection(grid, false);
        EXPECT_EQ(boxes.Take(), each.questions);
        EXPECT_EQ(Table(), each.table);
    }

    Reset();
    SelectRecord(1);
    boxes.SetAnswer(QMessageBox::Cancel);
    CutGridSelection(grid, false);
    EXPECT_EQ(Table(), "a:1 b:2 c:3");
}

}  // namespace
}  // namespace grid
