#include "support/DataSetWalk.h"

#include <algorithm>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "platform/data/DataLink.h"

namespace {

constexpr int Steps = 1500;
constexpr int LowestShownRank = 3;

struct TRow {
    int Tag;
    int Rank;
};

class TWalk {
public:
    TWalk(TDataSet& dataSet, TWalkRules rules, unsigned seed) : dataSet_(dataSet), rules_(rules), random_(seed) {
        link_.SetDataSource(&source_);
    }

    void Step() {
        std::optional<TControlsDisabled> disabled;
        const bool batch = Roll(5) == 0;
        if (batch)
            disabled.emplace(dataSet_);
        for (int left = batch ? 4 : 1; left > 0; --left) {
            Act();
            ASSERT_NO_FATAL_FAILURE(CheckCurrent());
        }
        disabled.reset();
        CheckWindow(Shown(), Place());
    }

private:
    int Roll(int sides) { return int(random_() % sides); }
    int Tag() const { return dataSet_.FieldByName("TAG")->AsInteger(); }

    std::vector<int> Shown() const {
        std::vector<int> tags;
        for (const TRow& row : rows_) {
            if (!dataSet_.Filtered() || row.Rank >= LowestShownRank)
                tags.push_back(row.Tag);
        }
        return tags;
    }

    int Place() const {
        const std::vector<int> shown = Shown();
        return int(std::ranges::find(shown, current_) - shown.begin());
    }

    bool IsShown(int tag) const { return std::ranges::count(Shown(), tag) > 0; }
    auto RowOf(int tag) { return std::ranges::find(rows_, tag, &TRow::Tag); }

    void GoTo(int place) {
        const std::vector<int> shown = Shown();
        current_ = shown.empty() ? 0 : shown[std::clamp(place, 0, int(shown.size()) - 1)];
    }

    void Act() {
        const int tag = 1 + Roll(lastTag_ + 1);
        switch (Roll(14)) {
        case 0:
            dataSet_.First();
            EXPECT_TRUE(dataSet_.Bof());
            return GoTo(0);
        case 1:
            dataSet_.Last();
            EXPECT_TRUE(dataSet_.Eof());
            return GoTo(Steps);
        case 2:
        case 3:
            return Move(Roll(2) ? 1 : -1);
        case 4:
            return Move(Roll(25) - 12);
        case 5:
            EXPECT_EQ(dataSet_.Locate("TAG", tag), IsShown(tag));
            current_ = IsShown(tag) ? tag : current_;
            return;
        case 6:
            if (RowOf(tag) != rows_.end())
                dataSet_.GotoBookmark(bookmarks_[tag]);
            current_ = IsShown(tag) ? tag : current_;
            return;
        case 7:
        case 8:
            return Add(Roll(2));
        case 9:
            return Change();
        case 10:
        case 11:
            return Remove();
        case 12:
            return link_.SetBufferCount(1 + Roll(8));
        default:
            dataSet_.SetFiltered(!dataSet_.Filtered());
            return GoTo(0);
        }
    }

    void Move(int distance) {
        const int from = Place();
        GoTo(from + distance);
        const int moved = Place() - from;
        EXPECT_EQ(dataSet_.MoveBy(distance), moved);
        if (distance != 0 && current_ != 0) {
            EXPECT_EQ(dataSet_.Bof(), moved > distance);
            EXPECT_EQ(dataSet_.Eof(), moved < distance);
        }
    }

    void Add(bool append) {
        append = append || current_ == 0;
        append ? dataSet_.Append() : dataSet_.Insert();
        const TRow row{++lastTag_, LowestShownRank + Roll(5)};
        dataSet_.SetFieldValues("TAG;RANK", QVariantList{row.Tag, row.Rank});
        if (!dataSet_.ControlsDisabled()) {
            std::vector<int> shown = Shown();
            const int place = append ? int(shown.size()) : Place();
            shown.insert(shown.begin() + place, row.Tag);
            CheckWindow(shown, place);
        }
        if (Roll(6) == 0) {
            dataSet_.Cancel();
            return GoTo(append ? Steps : Place());
        }
        dataSet_.Post();
        bookmarks_[row.Tag] = dataSet_.Bookmark();
        rows_.insert(rules_.InsertsInPlace && !append ? RowOf(current_) : rows_.end(), row);
        current_ = row.Tag;
        Sort();
    }

    void Change() {
        if (current_ == 0)
            return;
        const int rank = Roll(8);
        dataSet_.Edit();
        dataSet_.FieldByName("RANK")->SetValue(rank);
        if (Roll(4) == 0)
            return dataSet_.Cancel();
        const int place = Place();
        dataSet_.CheckBrowseMode();
        RowOf(current_)->Rank = rank;
        Sort();
        if (!IsShown(current_))
            LandNear(place);
    }

    void Remove() {
        if (current_ == 0)
            return;
        const int place = Place();
        dataSet_.Delete();
        rows_.erase(RowOf(current_));
        LandNear(place);
    }

    // The record that takes the place of one that is gone; a storage that skips filtered records may take the one
    // before.
    void LandNear(int place) {
        GoTo(place);
        if (!dataSet_.IsSequenced() && Tag() != current_)
            GoTo(place - 1);
    }

    void Sort() {
        if (rules_.SortedByRank)
            std::ranges::sort(rows_, {}, [](const TRow& row) { return std::pair(row.Rank, row.Tag); });
    }

    void CheckCurrent() {
        ASSERT_EQ(dataSet_.State(), dsBrowse);
        ASSERT_EQ(Tag(), current_);
        ASSERT_EQ(dataSet_.Bof() && dataSet_.Eof(), current_ == 0);
        // Only now and then, as asking fills the storage's caches.
        if (dataSet_.IsSequenced() && Roll(4) == 0) {
            ASSERT_EQ(dataSet_.RecNo(), current_ == 0 ? 0 : Place() + 1);
            ASSERT_EQ(dataSet_.RecordCount(), std::ssize(Shown()));
        }
    }

    void CheckWindow(const std::vector<int>& shown, int place) {
        ASSERT_EQ(link_.RecordCount(), std::min(link_.BufferCount(), int(shown.size())));
        const int top = place - link_.ActiveRecord();
        ASSERT_TRUE(top >= 0 && top + link_.RecordCount() <= std::ssize(shown));
        for (int row = 0; row < link_.RecordCount(); ++row) {
            const auto view = link_.ViewRow(row);
            ASSERT_EQ(Tag(), shown[top + row]) << "row " << row;
        }
    }

    TDataSet& dataSet_;
    TWalkRules rules_;
    std::mt19937 random_;
    TDataSource source_{&dataSet_};
    TDataLink link_;
    std::vector<TRow> rows_;
    std::map<int, TBookmark> bookmarks_;
    int lastTag_ = 0;
    // A tag, or 0 for no record.
    int current_ = 0;
};

}  // namespace

void WalkAgainstModel(TDataSet& dataSet, TWalkRules rules, unsigned seed) {
    TWalk walk(dataSet, rules, seed);
    for (int step = 0; step < Steps && !testing::Test::HasFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
        walk.Step();
    }
}
