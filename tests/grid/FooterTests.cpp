#include <cmath>
#include <random>

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

#include "GridFixture.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/grid/InplaceEdit.h"
#include "support/MessageBoxes.h"
#include "support/User.h"

namespace grid {
namespace {

class Footers : public TGridFixture {
protected:
    Footers() {
        UseColumns({"FEE"});
        grid.SetFooterRowCount(1);
        grid.SumList().SetActive(true);
    }

    int TotalCount() { return grid.SumList().SumCollection().Count(); }
    QString Text(int row = 0) const { return grid.GetFooterValue(row, Column(0)); }
};

TEST_F(Footers, EachValueTypeHasItsText) {
    const struct {
        TFooterValueType type;
        const char* field;
        const char* text;
        int totals;
    } cases[] = {
        {fvtSum, "", "12,75", 1},        {fvtAvg, "", "3,1875", 1},
        {fvtAvg, "YEAR", "1992", 1},     {fvtCount, "FEE", "5", 1},
        {fvtStaticText, "", "Итого", 0}, {fvtFieldValue, "NAME", "Иванов", 0},
        {fvtFieldValue, "", "", 0},      {fvtNon, "", "", 0},
    };
    TColumnFooter& footer = Column(0).Footer();
    footer.SetValue("Итого");
    for (const auto& [type, field, text, totals] : cases) {
        footer.SetValueType(fvtNon);
        footer.SetFieldName(field);
        footer.SetValueType(type);
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(TotalCount(), totals);
    }
    footer.SetValueType(fvtSum);
    Field("FEE").SetCurrency(true);
    EXPECT_EQ(Text(), "12,75");
    Field("FEE").SetDisplayFormat("0.000");
    EXPECT_EQ(Text(), "12,750");
    Column(0).SetFieldName("YEAR");
    EXPECT_EQ(Text(), "9960");
}

// The grid's footer writes a total of money or floats as a plain number; an exported footer keeps the field's own
// precision and currency form.
TEST(FooterAmounts, MoneyAndFloatsAreWrittenAsPlainNumbersOnTheGrid) {
    kit::TKitMemoryData table;
    table.AddFields({{"PRICE", ftCurrency}, {"RATE", ftFloat}});
    table.Open();
    table.FieldByName("RATE")->SetPrecision(2);
    const struct {
        const char* field;
        double value;
        const char* format;
        const char* shown;
        const char* exported;
    } cases[] = {
        {"PRICE", 12.5, "", "12,5", "12,50\u00a0₽"},
        {"PRICE", -0.3333, "", "-0,3333", "-0,33\u00a0₽"},
        {"PRICE", 7, "0.00", "7,00", "7,00"},
        {"RATE", 12.3456, "", "12,3456", "12"},
        {"RATE", 2, "#.0", "2,0", "2,0"},
    };
    for (const auto& [name, value, format, shown, exported] : cases) {
        TField& field = *table.FieldByName(name);
        field.SetDisplayFormat(format);
        const qint64 amount = std::llrint(value * CurrencyScale);
        EXPECT_EQ(FooterAmountText(field, amount), shown) << name << " " << value;
        EXPECT_EQ(AmountText(field, amount), exported) << name << " " << value;
    }
}

TEST_F(Footers, TotalsComeAndGoWithTheirFooters) {
    Column(0).Footers().Add().SetValueType(fvtSum);
    Column(0).Footers().Add().SetValueType(fvtCount);
    grid.Columns().Add().Assign(Column(0));
    EXPECT_EQ(TotalCount(), 4);
    grid.Columns().Delete(0);
    Column(0).Footers().Delete(1);
    EXPECT_EQ(TotalCount(), 1);

    TDataGridSumList other;
    other.SetActive(true);
    grid.SetSumList(other);
    EXPECT_EQ(Text(), "12,75");
    grid.SumList().SumCollection().Clear();
    EXPECT_EQ(Text(), "0");
}

TEST_F(Footers, RunningTotalsEqualAFullRecalculationAfterRandomEdits) {
    for (const TFooterValueType type : {fvtSum, fvtAvg, fvtCount})
        Column(0).Footers().Add().SetValueType(type);
    const auto texts = [&] { return QStringList{Text(0), Text(1), Text(2)}; };
    std::mt19937 random(1);
    for (int step = 0; step < 400; ++step) {
        games.MoveBy(int(random() % 9) - 4);
        const auto action = random() % 5;
        if (action == 0 && !games.IsEmpty()) {
            games.Delete();
        } else {
            action < 3 ? games.Insert() : games.Edit();
            Field("FEE").SetValue(random() % 4 == 0 ? QVariant() : QVariant(int(random() % 2000 - 1000) / 7.0));
            random() % 5 == 0 ? games.Cancel() : games.Post();
        }
        if (step % 20 == 19) {
            const QStringList running = texts();
            grid.SumList().RecalcAll();
            ASSERT_EQ(running, texts()) << step;
        }
    }
}

TEST_F(Footers, VirtualRecordsGiveAFilteredTableAnExactScrollBar) {
    FillUpTo(100);
    user.Open({200, 200});
    games.SetOnFilterRecord([&] { return Field("YEAR").AsInteger() % 2 == 0; });
    games.SetFiltered(true);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 4);
    grid.SumList().SetVirtualRecords(true);
    games.MoveBy(20);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 51);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 21);
}

// Putting the record into editing runs the totals, and a total of a field that is not there fails; the failure must not
// unwind through the line edit's paste, and is shown once the paste is over.
TEST_F(Footers, ATotalOfAMissingFieldIsReportedOnceAPasteIsOver) {
    TColumnFooter& footer = Column(0).Footer();
    footer.SetFieldName("NOPE");
    EXPECT_THROW(footer.SetValueType(fvtSum), Exception);
    TDBEdit edit;
    edit.Bind(&source, "NAME");
    edit.show();
    user.Open({300, 200});
    grid.ShowEditor();
    QGuiApplication::clipboard()->setText("7");
    TMessageBoxes boxes;
    for (QLineEdit* target :
         {qobject_cast<QLineEdit*>(grid.InplaceEditor()->focusProxy()), static_cast<QLineEdit*>(&edit)}) {
        target->setFocus();
        target->paste();
        EXPECT_TRUE(boxes.Take().isEmpty());
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.Take(), QStringList{"Field 'NOPE' not found"});
        games.Cancel();
    }
    EXPECT_EQ(grid.InplaceEditor()->Text(), "1,5");
    EXPECT_EQ(edit.text(), "Иванов");
}

}  // namespace
}  // namespace grid
