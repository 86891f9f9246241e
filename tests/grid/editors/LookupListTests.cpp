#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QScrollBar>

#include "grid/editors/EditorInput.h"
#include "grid/editors/LookupKeys.h"
#include "grid/editors/PopupDataList.h"
#include "kit/data/KitMemoryData.h"

namespace grid {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(SpecRow, SplitsItsTextIntoCells) {
    const std::pair<QString, QStringList> cases[] = {
        {"a;\"b;c\";d", {"a", "b;c", "d"}},
        {"\n a\t;\r\n\"x\"\"y\"", {" a", "x\"y"}},
        {";;b;", {"", "", "b"}},
        {"\"open", {"open"}},
        {"", {}},
    };
    for (const auto& [text, cells] : cases)
        EXPECT_EQ(ParseCellsText(text), cells);
}

TEST(SpecRow, FollowsItsOwnersLookUntilItHasItsOwn) {
    TFont ownerFont("Arial", -20);
    TSpecRow row([] { return clTeal; }, [&] { return ownerFont; });
    int changes = 0;
    QObject::connect(&row, &TSpecRow::OnChanged, [&] { ++changes; });
    EXPECT_EQ(row.Color(), clTeal);
    EXPECT_EQ(row.Font()->Height(), -20);

    TSpecRow source;
    source.SetCellsText("none");
    source.SetVisible(true);
    row.Assign(source);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(row.FontAssigned());

    row.Font()->SetColor(clRed);
    ownerFont.SetHeight(-8);
    EXPECT_EQ(row.Font()->Height(), -20);
}

TEST(LookupKeys, CompareElementByElement) {
    const struct {
        QVariant first, second;
        bool equal;
    } cases[] = {
        {{}, {}, true},
        {{}, 0, false},
        {{}, QString(""), false},
        {1, qint64(1), true},
        {"1", 1.0, true},
        {"x", 0, false},
        {QVariantList{1, "a"}, QVariantList{1.0, "a"}, true},
        {QVariantList{1, "a"}, QVariantList{1, "A"}, false},
        {QVariantList{1, "a"}, QVariantList{1}, false},
        {QVariantList{1}, 1, false},
    };
    for (const auto& [first, second, equal] : cases) {
        EXPECT_EQ(KeyValuesEqual(first, second), equal) << testing::PrintToString(first);
        EXPECT_EQ(KeyValuesEqual(second, first), equal) << testing::PrintToString(first);
    }
}

// Ten towns with the keys 1 to 10, and a game played in the third.
struct LookupList : testing::Test {
    LookupList() {
        towns.AddFields({{"ID", ftInteger}, {"NAME", ftString, 40}});
        towns.Open();
        for (const QString& name : QString("Киев Минск Москва Мурманск Омск Орёл Рига Тверь Тула Уфа").split(' ')) {
            towns.Append();
            towns.SetFieldValues("ID;NAME", QVariantList{towns.RecordCount() + 1, name});
            towns.Post();
        }
        games.AddFields({{"TOWN_ID", ftInteger}, {"PLACE", ftString, 40}});
        games.AddLookupField({"TOWN", ftString, 40}, {"TOWN_ID", &towns, "ID", "NAME"});
        games.Open();
        games.Append();
        games.SetFieldValues("TOWN_ID;PLACE", QVariantList{3, "Москва"});
        games.Post();
        Offer(list);
    }

    void Offer(TDBLookupListBox& box) {
        box.SetKeyField("ID");
        box.SetListField("NAME");
        box.SetListSource(&townSource);
        box.SetRowCount(4);
        box.show();
    }
    QPoint RowPoint(int row) const { return {10, row * TextHeight(*list.Font()) + 3}; }

    kit::TKitMemoryData towns, games;
    TDataSource townSource{&towns}, gameSource{&games};
    TDBLookupListBox list;
};

TEST_F(LookupList, KeysMoveTheChoiceThroughTheRecordsAndTheSpecialRow) {
    list.SpecRow().SetCellsText("нет");
    list.SpecRow().SetValue(-1);
    list.SpecRow().SetVisible(true);
    list.SetKeyValue(77);
    EXPECT_EQ(list.SelectedItem(), "нет");

    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Down, 1},   {Qt::Key_PageDown, 4}, {Qt::Key_Right, 5}, {Qt::Key_End, 10}, {Qt::Key_Down, 10},
        {Qt::Key_PageUp, 7}, {Qt::Key_Home, 1},     {Qt::Key_Left, -1}, {Qt::Key_Up, -1},  {Qt::Key_PageDown, 3},
    };
    for (const auto& [key, value] : steps) {
        QTest::keyClick(&list, key);
        EXPECT_EQ(list.KeyValue().toInt(), value) << key;
        EXPECT_EQ(list.SpecRow().Selected(), value == -1);
    }
    list.SetReadOnly(true);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.SelectedItem(), "Москва");
}

TEST_F(LookupList, PagesByOneRowLessThanItShows) {
    const struct {
        int rows;
        std::vector<int> values;
    } cases[] = {{4, {6, 3}}, {2, {4, 3}}, {1, {3, 3}}};
    for (const auto& [rows, values] : cases) {
        list.SetRowCount(rows);
        list.SetKeyValue(3);
        std::vector<int> reached;
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            QTest::keyClick(&list, key);
            reached.push_back(list.KeyValue().toInt());
        }
        EXPECT_EQ(reached, values) << rows;
    }
}

TEST_F(LookupList, TypingFindsTheFirstRecordWithThatStartUntilAPause) {
    auto now = TTypedText::TClock::now();
    const auto type = [&](char16_t key, std::chrono::milliseconds after) {
        list.HandleSearchKey(key, now += after);
        return list.SelectedItem();
    };
    list.SetKeyValue(4);
    EXPECT_EQ(type(u'м', 0ms), "Минск");
    EXPECT_EQ(type(u'я', 100ms), "Минск");
    EXPECT_EQ(type(u'О', 2000ms), "Москва");
    EXPECT_EQ(type(u'о', 2500ms), "Омск");
    type(u'\b', 0ms);
    EXPECT_EQ(type(u'р', 0ms), "Рига");
}

TEST_F(LookupList, TheMouseChoosesRowsAndScrollsBeyondTheEdgeButTheWheelOnlyScrolls) {
    TurnWheelDown(list.viewport(), 2);
    EXPECT_FALSE(list.KeyValue().isValid());
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, RowPoint(0));
    EXPECT_EQ(list.SelectedItem(), "Москва");

    MoveMouse(list.viewport(), {10, list.viewport()->height() + 3}, Qt::LeftButton);
    EXPECT_EQ(list.KeyValue(), 7);
    EXPECT_EQ(RunOutTimer(list), 200 - 15 * 4);
    EXPECT_EQ(list.KeyValue(), 8);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton);
    EXPECT_EQ(RunOutTimer(list), -1);

    EXPECT_EQ(list.verticalScrollBar()->value(), 7);
    list.verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
    EXPECT_EQ(towns.RecNo(), 1);
    EXPECT_EQ(list.KeyValue(), 8);
}

TEST_F(LookupList, IsAlwaysWholeRowsHigh) {
    const int row = TextHeight(*list.Font());
    const int fourRows = list.height();
    list.resize(100, fourRows + 2 * row - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.RowCount(), 5);
    EXPECT_EQ(list.height(), fourRows + row);
    list.SetShowTitles(true);
    list.SpecRow().SetVisible(true);
    EXPECT_EQ(list.height(), fourRows + 3 * row + 1);
    for (const auto& [given, taken] : {std::pair{0, 1}, {500, 100}}) {
        list.SetRowCount(given);
        EXPECT_EQ(list.RowCount(), taken);
    }
}

TEST_F(LookupList, WritesAKeyOfSeveralFieldsAndClearsThemForTheSpecialRow) {
    list.SetKeyField("ID;NAME");
    list.SetDataField("TOWN_ID;PLACE");
    list.SetDataSource(&gameSource);
    list.SpecRow().SetVisible(true);
    EXPECT_EQ(list.SelectedItem(), "Москва");

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(games.FieldValues("TOWN_ID;PLACE"), QVariant(QVariantList{4, "Мурманск"}));
    EXPECT_EQ(list.SelectedItem(), "Мурманск");
    EXPECT_FALSE(list.SpecRow().Selected());

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowPoint(0));
    EXPECT_EQ(games.FieldValues("TOWN_ID;PLACE"), QVariant(QVariantList(2)));
    games.Cancel();
    EXPECT_EQ(list.SelectedItem(), "Москва");
}

TEST_F(LookupList, ALookupFieldDefinesTheListAndTakesTheKeyThroughItsKeyField) {
    TDBLookupListBox box;
    box.SetDataField("TOWN");
    box.SetDataSource(&gameSource);
    EXPECT_EQ(box.SelectedItem(), "Москва");
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_EQ(games.FieldByName("TOWN")->Text(), "Уфа");
    EXPECT_THAT([&] { box.SetKeyField("ID"); }, ThrowsMessage<Exception>("Property already defined by lookup field"));

    games.Close();
    EXPECT_FALSE(box.CanModify());
    EXPECT_EQ(box.SelectedItem(), "");
}

TEST_F(LookupList, RefusesMissingFieldsAndCircularLinks) {
    EXPECT_THAT([&] { list.SetListField("NAME;NONE"); }, ThrowsMessage<Exception>("Field 'NONE' not found"));
    list.grab();
    list.SetDataField("ID");
    EXPECT_THAT([&] { list.SetDataSource(&townSource); },
                ThrowsMessage<Exception>("Circular datalinks are not allowed"));
}

TEST_F(LookupList, AsADropDownItFollowsTheMouseAndClosesOnARelease) {
    TCloseUps owner;
    TPopupDataList popup(list, owner);
    Offer(popup);
    int userChanges = 0;
    QObject::connect(&popup, &TPopupDataList::OnUserKeyValueChange, [&] { ++userChanges; });
    popup.SetKeyValue(1);
    MoveMouse(popup.viewport(), RowPoint(2));
    EXPECT_EQ(popup.KeyValue(), 3);
    EXPECT_EQ(userChanges, 1);

    QTest::mouseRelease(popup.viewport(), Qt::LeftButton, {}, RowPoint(2));
    QTest::mouseRelease(popup.viewport(), Qt::LeftButton, {}, RowPoint(9));
    EXPECT_THAT(owner.Accepted, ElementsAre(true, false));
}

}  // namespace
}  // namespace grid
