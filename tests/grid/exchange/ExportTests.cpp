#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "grid/GridFixture.h"
#include "grid/exchange/RtfExport.h"
#include "grid/exchange/TaggedFormat.h"
#include "grid/exchange/TextExport.h"
#include "platform/core/Files.h"
#include "platform/ui/grid/BookmarkList.h"

namespace grid {
namespace {

class Export : public TGridFixture {
protected:
    template <class Exporter>
    QByteArray Bytes(bool all) {
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        ExportGridToStream<Exporter>(grid, stream, all);
        return stream.data();
    }
    QString Text(bool all = false) { return FromCp1251(Bytes<TDataGridExportAsText>(all)); }
    TBookmark Record(int number) {
        games.SetRecNo(number);
        return games.Bookmark();
    }
    void SelectRecords(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            games.SetRecNo(number);
            grid.SelectedRows().SetCurrentRowSelected(true);
        }
    }
    void SetName(const QString& name) {
        games.Edit();
        Field("NAME").SetAsString(name);
        games.Post();
    }
};

TEST_F(Export, WritesNothingWithoutASelectionButAnEmptyRtfDocument) {
    EXPECT_EQ(Bytes<TDataGridExportAsText>(false), "");
    EXPECT_EQ(Bytes<TDataGridExportAsCSV>(false), "");
    EXPECT_EQ(Bytes<TDataGridExportAsRTF>(false), EmptyRtfDocument());
    EXPECT_EQ(Bytes<TDataGridExportAsVCLDBIF>(false), "");
    const QTemporaryDir folder;
    TDataGridExportAsRTF(grid).SaveToFile(folder.filePath("empty.rtf"), false);
    EXPECT_EQ(ReadFile(folder.filePath("empty.rtf")), EmptyRtfDocument());
}

TEST_F(Export, TextCoversEachKindOfSelectionAndLeavesTheCurrentRecord) {
    UseColumns({"NAME", "FEE", "YEAR", "SCORE"});
    Column(1).SetVisible(false);
    games.SetRecNo(3);
    EXPECT_EQ(Text(true),
              "NAME\tYEAR\tSCORE\r\nИванов\t1990\tКнижный\r\nПетров\t1991\tХороший\r\nСидоров\t1992\tОтличный\r\n"
              "Орлов\t1993\t\r\nСоколов\t1994\tКнижный");
    EXPECT_EQ(games.RecNo(), 3);

    grid.SetOptions(grid.Options().setFlag(dgTitles, false));
    SelectRecords({5, 2});
    EXPECT_EQ(Text(), "Петров\t1991\tХороший\r\nСоколов\t1994\tКнижный");
    grid.Selection().Rect().Select(2, Record(3), false);
    grid.Selection().Rect().Select(0, Record(2), true);
    EXPECT_EQ(Text(), "Петров\t1991\r\nСидоров\t1992");
    grid.Selection().Columns().Select(Column(2), false);
    EXPECT_EQ(Text(), "1990\r\n1991\r\n1992\r\n1993\r\n1994");
}

TEST_F(Export, CsvQuotesEverythingAndAFileHoldsCodePage1251) {
    UseColumns({"NAME", "SCORE"});
    SelectRecords({4});
    SetName("я\"a");
    EXPECT_EQ(Bytes<TDataGridExportAsCSV>(false), "\"NAME\";\"SCORE\"\r\n\"\xFF\"\"a\";\"\"");

    const QTemporaryDir folder;
    TDataGridExportAsCSV exporter(grid);
    exporter.Separator = u',';
    exporter.SaveToFile(folder.filePath("a.csv"), false);
    EXPECT_EQ(ReadFile(folder.filePath("a.csv")), "\"NAME\",\"SCORE\"\r\n\"\xFF\"\"a\",\"\"");
}

TEST_F(Export, FootersTotalOnlyTheExportedRowsAndEventsHaveTheirSay) {
    UseColumns({"NAME", "FEE", "YEAR"});
    grid.SetFooterRowCount(2);
    Column(0).Footer().SetValueType(fvtCount);
    Column(1).Footer().SetValueType(fvtSum);
    Column(2).Footers().Add().SetValueType(fvtSum);
    Column(2).Footer().SetValueType(fvtStaticText);
    Column(2).Footer().SetValue("конец");
    Column(2).OnGetCellParams = [](TColumn&, bool, TColCellParams& params) { params.Text = params.Text.right(2); };
    grid.OnGetFooterParams = [](int dataCol, int row, TColumn&, TFooterCellParams& cell, TGridDrawState) {
        if (dataCol == 0 && row == 1)
            cell.Text += " шт.";
    };
    SelectRecords({1, 2, 3});
    EXPECT_EQ(Text(),
              "NAME\tFEE\tYEAR\r\nИванов\t1,5\t90\r\nПетров\t2,25\t91\r\nСидоров\t\t92\r\n"
              "3\t3,75\t5973\r\n3 шт.\t3,75\tконец");
}

TEST_F(Export, AFailureToWriteIsReportedWithTheDataSetAsItWas) {
    games.SetRecNo(2);
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    Column(0).OnGetCellParams = [&](TColumn&, bool, TColCellParams&) {
        if (games.RecNo() == 4)
            stream.close();
    };
    EXPECT_THROW(ExportGridToStream<TDataGridExportAsText>(grid, stream, true), EStreamError);
    EXPECT_EQ(games.RecNo(), 2);
    EXPECT_FALSE(games.ControlsDisabled());
}

TEST_F(Export, TaggedFormatIsExact) {
    UseColumns({"NAME", "YEAR", "FEE", "WON", "SCORE", "MISSING"});
    SelectRecords({1, 4});
    EXPECT_EQ(Bytes<TDataGridExportAsVCLDBIF>(false).toHex(),
              QByteArray::fromHex("56434c44424946 01 06000000  0100 0100 0100 0100 0100 0100"
                                  "05 06000000 c8e2e0edeee2  03 c6070000  04 000000000000f83f"
                                  "05 04000000 54727565  03 01000000  01"
                                  "05 05000000 cef0ebeee2  03 c9070000  04 0000000000001040"
                                  "05 04000000 54727565  02  01"
                                  "00")
                  .toHex());

    grid.Selection().Clear();
    UseColumns({"NAME"});
    games.EmptyTable();
    EXPECT_EQ(Bytes<TDataGridExportAsVCLDBIF>(true), QByteArray::fromHex("56434c44424946 01 01000000 0100 00"));
}

TEST_F(Export, RtfIsExactAndEscaped) {
    UseColumns({"NAME", "YEAR"});
    grid.SetFlat(true);
    grid.SetColor(clWhite);
    grid.SetFont(TFont("Arial", -12, {}, clBlack));
    grid.SetTitleFont(TFont("Times", -16, fsBold | fsUnderline, clRed));
    Column(0).SetWidth(grid.logicalDpiX());
    Column(1).SetWidth(grid.logicalDpiX() / 2);
    // The column's own handler colours the text's ground, but not the cell.
    Column(1).OnGetCellParams = [](TColumn&, bool, TColCellParams& params) { params.Background = clBlue; };
    SelectRecords({1});
    SetName("{\\Я}\t\r\n\uFF21");

    const QString borders =
        "\\clbrdrl\\brdrs\\brdrcf0\r\n\\clbrdrt\\brdrs\\brdrcf0\r\n"
        "\\clbrdrb\\brdrs\\brdrcf0\r\n\\clbrdrr\\brdrs\\brdrcf0\r\n";
    const auto row = [&](const QString& shading, const QString& cells) {
        const QString cell = borders + "\\clshdng10000\\clcfpat" + shading;
        return "\\trowd\\trgaph40\r\n" + cell + "\\cellx1440\r\n" + cell + "\\cellx2160\r\n{\\trrh0\r\n" + cells +
               "\\pard\\intbl\\row}\r\n";
    };
    const QColor face = clBtnFace.ToQColor();
    const QString expected =
        "{\\rtf0\\ansi\r\n{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;" +
        QString("\\red%1\\green%2\\blue%3;").arg(face.red()).arg(face.green()).arg(face.blue()) +
        "\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n{\\fonttbl\\f0\\fnil Times;\\f1\\fnil Arial;}\r\n" +
        row("2",
            "\\pard\\intbl{\\ql\\sb12\\sa12\\fs24\\b\\ul\\f0\\cf3\\cb2 NAME\\cell}\r\n"
            "\\pard\\intbl{\\ql\\sb12\\sa12\\fs24\\b\\ul\\f0\\cf3\\cb2 YEAR\\cell}\r\n") +
        row("1",
            "\\pard\\intbl{\\ql\\sb12\\sa12\\fs18\\f1\\cf0\\cb1 "
            "\\{\\\\\\u1071\\'df\\}\\tab \\line \\u-223\\'3f\\cell}\r\n"
            "\\pard\\intbl{\\qr\\sb12\\sa12\\fs18\\f1\\cf0\\cb4 1990\\cell}\r\n") +
        "}";
    EXPECT_EQ(Bytes<TDataGridExportAsRTF>(false).toStdString(), expected.toStdString());
}

TEST_F(Export, RtfMergesTheBandsOfMultiLevelTitles) {
    UseColumns({"NAME", "YEAR", "FEE"});
    grid.SetUseMultiTitle(true);
    Column(0).Title().SetCaption("Game|Who");
    Column(1).Title().SetCaption("Game|When");
    games.EmptyTable();

    // Each row as the initials of its cells' borders, and then its texts.
    QStringList rows;
    const QRegularExpression token(R"(\\clbrdr(.)|(\\cellx)|\\cb\d+ (.*)\\cell\})");
    for (const QString& row : QString(Bytes<TDataGridExportAsRTF>(true)).split("\\trowd").mid(1)) {
        rows.append(QString());
        for (const QRegularExpressionMatch& match : token.globalMatch(row))
            rows.last() += match.hasCaptured(1) ? match.captured(1) : match.captured(3) + "|";
    }
    EXPECT_EQ(rows, QStringList({"ltb|tbr|ltr|Game||FEE|", "ltbr|ltbr|lbr|Who|When||"}));
}

}  // namespace
}  // namespace grid
