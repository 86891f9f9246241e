#include <gtest/gtest.h>

#include "kit/data/KitMemoryData.h"
#include "platform/data/DataLink.h"
#include "platform/data/FieldDataLink.h"
#include "support/Printers.h"

namespace {

class TListener : public TDataLink {
public:
    QStringList Heard;

private:
    void ActiveChanged() override { Heard << (Active() ? "active" : "inactive"); }
    void LayoutChanged() override { Heard << "layout"; }
    void DataSetChanged() override { Heard << "changed"; }
    void DataSetScrolled(int distance) override { Heard << QString("scrolled %1").arg(distance); }
};

// The numbers 1 to 20, on the first of them, under a link of five rows.
class DataLink : public testing::Test {
protected:
    DataLink() {
        table->Open();
        for (int value = 1; value <= 20; ++value) {
            table->Append();
            number.SetValue(value);
        }
        table->First();
        link.SetBufferCount(5);
        link.SetDataSource(source.get());
        link.Heard.clear();
    }

    int TopRow() const {
        const auto view = link.ViewRow(0);
        return number.AsInteger();
    }

    QString TakeHeard() { return std::exchange(link.Heard, {}).join(", "); }

    std::unique_ptr<kit::TKitMemoryData> table = std::make_unique<kit::TKitMemoryData>();
    TField& number = table->AddField({"N", ftInteger});
    std::unique_ptr<TDataSource> source = std::make_unique<TDataSource>(table.get());
    TListener link;
};

TEST_F(DataLink, WindowMovesNoMoreThanItMustAndCentresAfterAJump) {
    table->MoveBy(4);
    table->MoveBy(2);
    table->MoveBy(-5);
    EXPECT_EQ(TakeHeard(), "scrolled 0, scrolled 2, scrolled -1");
    table->Locate("N", 6);
    EXPECT_EQ(TopRow(), 2);
    table->Locate("N", 12);
    EXPECT_EQ(TopRow(), 10);
    table->Prior();
    table->Delete();
    EXPECT_EQ(TopRow(), 10);
}

TEST_F(DataLink, KeepsItsRowsDuringAWalkAndCatchesUpOnceEvenAfterAFailure) {
    table->MoveBy(6);
    TakeHeard();
    const TBookmark start = table->Bookmark();
    EXPECT_THROW(
        {
            const TControlsDisabled disabled(*table);
            table->Last();
            number.SetDisplayWidth(3);
            {
                const auto view = link.ViewRow(link.ActiveRecord());
                EXPECT_EQ(table->Bookmark(), start);
            }
            table->GotoBookmark(start);
            EXPECT_EQ(TakeHeard(), "");
            throw EAbort();
        },
        EAbort);
    EXPECT_EQ(TakeHeard(), "changed, layout");
    EXPECT_EQ(TopRow(), 3);
}

TEST_F(DataLink, SurvivesItsDataSetAndItsSource) {
    table.reset();
    EXPECT_EQ(link.RecordCount(), 0);
    kit::TKitMemoryData other;
    other.Open();
    source->SetDataSet(&other);
    source.reset();
    EXPECT_EQ(TakeHeard(), "inactive, active, inactive");
    EXPECT_EQ(link.DataSource(), nullptr);
}

TEST_F(DataLink, WhatWasTypedGoesIntoItsOwnRecordAndNoOther) {
    TFieldDataLink edit;
    QString text;
    QObject::connect(&edit, &TFieldDataLink::OnDataChange, [&] { text = edit.Field() ? edit.Field()->Text() : ""; });
    QObject::connect(&edit, &TFieldDataLink::OnUpdateData, [&] { edit.Field()->SetText(text); });
    edit.SetFieldName("n");
    edit.SetDataSource(source.get());
    const auto type = [&](const QString& typed) {
        ASSERT_TRUE(edit.Edit());
        text = typed;
        edit.SetModified();
    };

    type("no number");
    EXPECT_THROW(table->Next(), EConvertError);
    EXPECT_EQ(table->State(), dsEdit);
    type("100");
    {
        const TControlsDisabled disabled(*table);
        table->Next();
    }
    EXPECT_EQ(TopRow(), 100);
    EXPECT_EQ(text, "2");

    type("200");
    {
        const TControlsDisabled disabled(*table);
        table->Cancel();
        table->Next();
        table->Edit();
        table->Post();
    }
    EXPECT_FALSE(table->Locate("N", 200));
}

TEST_F(DataLink, EventsFrameEachOperationAndMayPreventOrRepeatIt) {
    QStringList events;
    const std::pair<void (TDataSet::*)(), const char*> watched[] = {
        {&TDataSet::BeforeInsert, "<insert"}, {&TDataSet::OnNewRecord, "new"},
        {&TDataSet::AfterInsert, "insert>"},  {&TDataSet::BeforeEdit, "<edit"},
        {&TDataSet::AfterEdit, "edit>"},      {&TDataSet::BeforePost, "<post"},
        {&TDataSet::AfterPost, "post>"},      {&TDataSet::BeforeCancel, "<cancel"},
        {&TDataSet::AfterCancel, "cancel>"}};
    for (const auto& [signal, name] : watched)
        QObject::connect(table.get(), signal, [&events, text = name] { events << text; });
    QObject::connect(table.get(), &TDataSet::OnNewRecord, [&] { number.SetValue(-1); });
    QObject::connect(table.get(), &TDataSet::BeforeDelete, [] { throw EAbort(); });
    QObject::connect(table.get(), &TDataSet::AfterPost, [&] {
        if (number.IsNull()) {
            table->Edit();
            number.SetValue(0);
            table->Post();
        }
    });

    table->Append();
    table->Append();
    number.Clear();
    table->Post();
    EXPECT_EQ(events.join(' '),
              "<insert new insert> <cancel cancel> <insert new insert> <post post> <edit edit> <post post>");
    EXPECT_THROW(table->Delete(), EAbort);
    EXPECT_EQ(table->RecordCount(), 21);
}

}  // namespace
