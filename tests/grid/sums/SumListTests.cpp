#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "grid/sums/SumListProducer.h"
#include "kit/data/KitMemoryData.h"
#include "platform/data/DataSource.h"

namespace grid {
namespace {

using testing::ElementsAre;

// A table of one field that can be filtered and given a master.
class TAmounts : public kit::TKitMemoryData {
public:
    explicit TAmounts(const QVariantList& amounts = {}) {
        AddFields({{"AMOUNT", ftFloat}});
        Open();
        for (const QVariant& amount : amounts) {
            Append();
            Store(amount);
        }
    }

    TField& Amount() const { return *FieldByName("AMOUNT"); }
    void Store(const QVariant& amount) {
        Edit();
        Amount().SetValue(amount);
        Post();
    }
    void ShowOnlyAbove(std::function<double()> limit) {
        SetOnFilterRecord([this, limit] { return Amount().IsNull() || Amount().AsFloat() > limit(); });
        SetFiltered(true);
    }
    TDataSource* MasterSource() const override { return Master; }

    TDataSource* Master = nullptr;
};

// The sum, the average, the count of values and the count of records.
class TTotals : public TDBSumListProducer {
public:
    explicit TTotals(TDataSet& dataSet) {
        for (const TGroupOperation operation : {goSum, goAvg, goCount})
            SumCollection().Add(operation, "amount");
        SumCollection().Add(goCount);
        SetDataSet(&dataSet);
        OnRecalcAll = [this] { ++Passes; };
    }

    std::vector<double> Values() const {
        std::vector<double> values;
        for (const auto& sum : SumCollection().Items())
            values.push_back(double(sum->SumValue()) / CurrencyScale);
        return values;
    }

    int Passes = 0;
};

TEST(SumList, FollowsEditsWithoutAnotherPass) {
    TAmounts table({5, 5, {}});
    TTotals totals(table);
    EXPECT_THAT(totals.Values(), ElementsAre(10, 5, 2, 3));
    EXPECT_EQ(table.RecNo(), 1);

    table.Edit();
    table.Amount().SetValue(100);
    table.Cancel();
    EXPECT_THAT(totals.Values(), ElementsAre(10, 5, 2, 3));
    table.Store(7);
    EXPECT_THAT(totals.Values(), ElementsAre(12, 6, 2, 3));
    table.Store({});
    EXPECT_THAT(totals.Values(), ElementsAre(5, 5, 1, 3));
    table.Next();
    table.Delete();
    EXPECT_THAT(totals.Values(), ElementsAre(0, 0, 0, 2));
    EXPECT_EQ(totals.Passes, 0);

    table.Close();
    EXPECT_THAT(totals.Values(), ElementsAre(0, 0, 0, 0));
}

TEST(SumList, RoundsTiesToEven) {
    TAmounts table({0.0001, 0.0004});
    TTotals totals(table);
    EXPECT_EQ(totals.SumCollection().Find(goAvg, "Amount")->SumValue(), 2);
    table.Store(0.0003);
    EXPECT_EQ(totals.SumCollection().Find(goAvg, "Amount")->SumValue(), 4);
}

TEST(SumList, RunningTotalsAndNumbersEqualAFullRecalculationAfterRandomEdits) {
    for (const bool filtered : {false, true}) {
        TAmounts table;
        if (filtered)
            table.ShowOnlyAbove([] { return -40; });
        TTotals running(table);
        running.SetVirtualRecords(true);
        running.Passes = 0;
        std::mt19937 random(7);
        const auto below = [&](int limit) { return int(random() % unsigned(limit)); };

        for (int step = 0; step < 1000; ++step) {
            table.MoveBy(below(21) - 10);
            const int start = below(4);
            start == 0 ? table.Insert() : start == 1 ? table.Append() : table.Edit();
            // Thirty-seconds fall exactly between two amounts of the fixed-point scale.
            table.Amount().SetValue(below(5) == 0 ? QVariant() : QVariant((below(3200) - 1600) / 32.0));
            const int end = below(6);
            end < 3 ? table.Post() : end == 3 ? table.Cancel() : table.Delete();

            const TBookmark current = table.Bookmark();
            TTotals full(table);
            full.SetVirtualRecords(true);
            table.GotoBookmark(current);
            ASSERT_EQ(running.Values(), full.Values()) << "step " << step;
            ASSERT_EQ(running.RecordCount(), full.RecordCount()) << "step " << step;
            ASSERT_EQ(running.RecNo(), full.RecNo()) << "step " << step;
        }
        EXPECT_GT(running.RecordCount(), 10);
        EXPECT_EQ(running.Passes, 0);
    }
}

TEST(SumList, StaysRightWhateverTheDataSetsOwnHandlersDo) {
    TAmounts table({1, 2});
    std::unique_ptr<TTotals> totals;
    std::vector<double> seenAfterPost;
    QObject::connect(&table, &TDataSet::AfterEdit, [&] { table.Amount().SetValue(50); });
    QObject::connect(&table, &TDataSet::AfterPost, [&] {
        seenAfterPost = totals->Values();
        table.Last();
    });
    totals = std::make_unique<TTotals>(table);
    QObject::connect(&table, &TDataSet::BeforeDelete, [] { throw EAbort(); });

    table.Store(4);
    EXPECT_THAT(seenAfterPost, ElementsAre(6, 3, 2, 2));
    EXPECT_THROW(table.Delete(), EAbort);
    EXPECT_THAT(totals->Values(), ElementsAre(6, 3, 2, 2));
}

TEST(SumList, RecalculatesForAnotherFilterOrMasterRecord) {
    TAmounts master({0, 0});
    master.First();
    TDataSource masterSource(&master);
    TAmounts table({1, 2, 3});
    table.Master = &masterSource;
    TTotals totals(table);

    table.SetFilter("unused");
    table.Last();
    EXPECT_EQ(totals.Passes, 0);
    table.ShowOnlyAbove([&] { return master.RecNo(); });
    EXPECT_EQ(totals.Values().front(), 5);
    master.Next();
    EXPECT_EQ(totals.Values().front(), 3);
    EXPECT_EQ(totals.Passes, 2);
}

TEST(SumList, NumbersTheRecordsOfAFilteredTable) {
    TAmounts table({1, 20, 3, 40, 50});
    table.ShowOnlyAbove([] { return 10; });
    TDBSumListProducer producer;
    producer.SetDataSet(&table);
    EXPECT_FALSE(producer.IsSequenced());

    producer.SetVirtualRecords(true);
    EXPECT_TRUE(producer.IsSequenced());
    EXPECT_EQ(producer.RecordCount(), 3);
    producer.SetRecNo(2);
    EXPECT_EQ(table.Amount().AsInteger(), 40);
    producer.SetRecNo(4);
    EXPECT_EQ(producer.RecNo(), 2);
}

TEST(SumList, WorksOnlyWhileActiveAndLoaded) {
    TAmounts table({1, 2});
    TDBSumListProducer producer;
    producer.BeginLoading();
    producer.SetDataSet(&table);
    const TDBSum& sum = producer.SumCollection().Add(goSum, "AMOUNT");
    EXPECT_EQ(sum.SumValue(), 0);
    producer.Loaded();
    EXPECT_EQ(sum.SumValue(), 3 * CurrencyScale);

    producer.SetActive(false);
    table.Store(10);
    EXPECT_EQ(sum.SumValue(), 0);
    producer.SetActive(true);
    EXPECT_EQ(sum.SumValue(), 12 * CurrencyScale);
}

TEST(SumList, LeavesAnExternalRecalculationToItsHandler) {
    TAmounts table({1, 2});
    TTotals totals(table);
    totals.OnRecalcAll = [&] { totals.SumCollection()[0].SetSumValue(9 * CurrencyScale); };
    table.Last();
    totals.SetExternalRecalc(true);
    EXPECT_EQ(table.RecNo(), 2);
    table.Store(3);
    EXPECT_EQ(totals.Values().front(), 10);
}

TEST(SumList, AnAssignedProducerTakesTheEventsAlong) {
    TAmounts table({1, 2});
    QStringList heard;
    TDBSumListProducer source;
    source.OnRecalcAll = [&] { heard += "recalc"; };
    source.SumListChanged = [&] { heard += "changed"; };
    TDBSumListProducer copy;
    copy.Assign(source);
    copy.SetDataSet(&table);
    EXPECT_THAT(heard, ElementsAre("changed", "recalc", "changed"));
}

TEST(SumList, RecoversFromAMissingField) {
    TAmounts table({1, 2});
    TTotals totals(table);
    EXPECT_THROW(totals.SumCollection()[0].SetFieldName("NONE"), EDatabaseError);
    EXPECT_FALSE(table.ControlsDisabled());
    totals.SumCollection()[0].SetFieldName("AMOUNT");
    EXPECT_THAT(totals.Values(), ElementsAre(3, 1.5, 2, 2));
}

}  // namespace
}  // namespace grid
