#include "GridFixture.h"
#include "grid/columns/CellEditing.h"
#include "grid/columns/ColumnValues.h"
#include "platform/ui/grid/GridDataLink.h"

namespace grid {
namespace {

class ColumnValues : public TGridFixture {
protected:
    TColumn& Only(const QString& fieldName) {
        games.Cancel();
        UseColumns({fieldName});
        return Column(0);
    }
    TColumn& KeyColumn() {
        TColumn& column = Only("SCORE_ID");
        column.SetKeyList({"1", "2"});
        column.SetPickList({"один", "два", "иное"});
        return column;
    }
    void Put(const QString& name, const QVariant& value) {
        games.Edit();
        Field(name).SetValue(value);
    }
    // The texts that a column shows after each of several steps.
    static QStringList Steps(TColumn& column, const QList<double>& increments) {
        QStringList texts;
        for (const double increment : increments) {
            column.StepFieldValue(increment);
            texts.append(column.CellDisplayText());
        }
        return texts;
    }
};

TEST_F(ColumnValues, AKeyColumnShowsTheTextOrImageAtItsKeysPosition) {
    TColumn& column = KeyColumn();
    EXPECT_EQ(column.GetColumnKind(), ckKeyPickList);
    EXPECT_EQ(column.CellDisplayText(), "один");
    EXPECT_EQ(column.KeyImageIndex(), -1);
    Put("SCORE_ID", 3);
    EXPECT_EQ(column.CellDisplayText(), "");
    column.SetNotInKeyListIndex(2);
    EXPECT_EQ(column.CellDisplayText(), "иное");
    EXPECT_EQ(CellEditOf(column).text, "");

    {
        TImageList images({8, 8});
        column.SetImageList(&images);
        EXPECT_EQ(column.GetColumnKind(), ckKeyImageList);
        EXPECT_EQ(column.CellDisplayText(), "");
        EXPECT_EQ(column.KeyImageIndex(), 2);
        EXPECT_EQ(column.InCellButtonsWidth(), 0);
    }
    EXPECT_EQ(column.GetColumnKind(), ckKeyPickList);
    EXPECT_EQ(column.InCellButtonsWidth(), StandardButtonWidth(false));
}

TEST_F(ColumnValues, ACheckBoxOnTextGoesByTheKeyList) {
    TColumn& column = Only("NAME");
    column.SetCheckboxes(true);
    column.SetKeyList({"Y;да;1", "N;нет; 0"});
    const std::pair<QVariant, TCheckBoxState> cases[] = {{"y", cbChecked}, {"ДА", cbChecked}, {" 0", cbUnchecked},
                                                         {"0", cbGrayed},  {"y ", cbGrayed},  {"x", cbGrayed},
                                                         {{}, cbGrayed}};
    for (const auto& [value, state] : cases) {
        Put("NAME", value);
        EXPECT_EQ(column.GetCheckboxState(), state) << value.toString().toStdString();
    }
    column.StepFieldValue(1);
    EXPECT_EQ(Field("NAME").AsString(), "Y");
    column.StepFieldValue(1);
    EXPECT_EQ(Field("NAME").AsString(), "N");
    column.SetCheckboxState(cbGrayed);
    EXPECT_TRUE(Field("NAME").IsNull());
}

TEST_F(ColumnValues, SteppingWrapsRoundListsAndAddsToNumbers) {
    TColumn& picked = Only("NAME");
    picked.SetPickList({"а", "б"});
    EXPECT_EQ(Steps(picked, {-1, 1, 1, -1, -1}), (QStringList{"б", "а", "б", "а", "б"}));
    EXPECT_EQ(Steps(KeyColumn(), {1, 1, -1}), (QStringList{"два", "один", "два"}));
    EXPECT_EQ(Steps(Only("SCORE"), {-1, 1, 1}), (QStringList{"Отличный", "Книжный", "Хороший"}));
    EXPECT_EQ(Field("SCORE_ID").AsInteger(), 2);
    EXPECT_EQ(Steps(Only("FEE"), {0.25, -2}), (QStringList{"1,75", "-0,25"}));
    EXPECT_EQ(Steps(Only("YEAR"), {1}), QStringList{"1991"});
    EXPECT_EQ(Steps(Only("NAME"), {1}), QStringList{"Иванов"});
}

TEST_F(ColumnValues, EachLockRefusesAChangeWithoutStartingAnEdit) {
    const std::function<void(bool)> locks[] = {
        [&](bool on) { grid.SetReadOnly(on); },
        [&](bool on) { grid.DataLink().SetReadOnly(on); },
        [&](bool on) { Column(0).SetReadOnly(on); },
        [&](bool on) { Field("SCORE_ID").SetReadOnly(on); },
        [&](bool on) { grid.SetAllowedOperations(on ? alopInsert : alopUpdate); },
    };
    TColumn& column = Only("SCORE");
    for (const auto& lock : locks) {
        lock(true);
        EXPECT_FALSE(column.CanModifyCell(false));
        column.StepFieldValue(1);
        EXPECT_EQ(games.State(), dsBrowse);
        lock(false);
        EXPECT_TRUE(column.CanModifyCell(false));
    }
    grid.SetAllowedOperations(alopInsert);
    games.Insert();
    EXPECT_TRUE(column.CanModifyCell(true));
}

TEST_F(ColumnValues, AMemoIsShownAndEditedOnlyWithDrawMemoText) {
    kit::TKitMemoryData notes;
    notes.AddFields({{"TEXT", ftMemo}});
    notes.Open();
    AppendRecords(notes, {{"первая\nвторая"}});
    source.SetDataSet(&notes);
    EXPECT_FALSE(Column(0).CanModifyCell(false));
    EXPECT_NE(Column(0).CellDisplayText(), "первая\nвторая");

    grid.SetDrawMemoText(true);
    EXPECT_EQ(Column(0).CellDisplayText(), "первая\nвторая");
    ASSERT_TRUE(Column(0).CanModifyCell(true));
    grid.SetPendingText("иная");
    notes.Post();
    EXPECT_EQ(notes.Fields()[0]->AsString(), "иная");
}

TEST_F(ColumnValues, TheSpecialRowStandsForItsValueAndForUnknownKeys) {
    TColumn& column = Only("SCORE");
    column.SetLookupDisplayFields("ID;NAME");
    column.DropDownSpecRow().SetCellsText("0;нет");
    column.DropDownSpecRow().SetVisible(true);
    EXPECT_EQ(column.CellDisplayText(), "Книжный");
    for (const QVariant& key : {QVariant(), QVariant(9)}) {
        Put("SCORE_ID", key);
        EXPECT_EQ(column.CellDisplayText(), "нет");
    }
    column.DropDownSpecRow().SetShowIfNotInKeyList(false);
    EXPECT_EQ(column.CellDisplayText(), "");
}

TEST_F(ColumnValues, AnEditedTextFindsItsKey) {
    AppendRecords(scores, {{4, "Хороший"}});
    const struct {
        bool lookup;
        TCellEdit edit;
        QVariant key;
    } cases[] = {
        {true, {"отличный", 1}, 3}, {true, {"Хороший", 4}, 4}, {true, {"Хороший", 2}, 2}, {true, {"", 1}, {}},
        {true, {"Иной", {}}, 1},    {false, {"два", {}}, 2},   {false, {"иное", {}}, {}}, {false, {"три", {}}, {}},
    };
    for (const auto& [lookup, edit, key] : cases) {
        TColumn& column = lookup ? Only("SCORE") : KeyColumn();
        games.Edit();
        WriteCellEdit(column, edit);
        EXPECT_EQ(Field("SCORE_ID").Value(), key) << edit.text.toStdString();
    }
}

TEST_F(ColumnValues, HandlersMayExtendTheListOrTakeTheWriteOver) {
    TColumn& column = Only("SCORE");
    column.OnNotInList = [&](TColumn&, const QString& text, bool& recheck) {
        AppendRecords(scores, {{7, text}});
        recheck = true;
    };
    games.Edit();
    WriteCellEdit(column, {"Новый", {}});
    EXPECT_EQ(Field("SCORE_ID").AsInteger(), 7);

    column.OnUpdateData = [](TColumn&, QString& text, QVariant& value, bool&, bool& handled) {
        handled = text == "Книжный";
        value = 3;
    };
    WriteCellEdit(column, {"Книжный", {}});
    EXPECT_EQ(Field("SCORE_ID").AsInteger(), 7);
    WriteCellEdit(column, {"Хороший", {}});
    EXPECT_EQ(Field("SCORE_ID").AsInteger(), 3);
}

TEST_F(ColumnValues, AnEditBegunWithoutTypingWritesNothingToTheCurrentColumn) {
    UseColumns({"YEAR", "NAME", "WON"});
    games.Next();
    grid.SetSelectedIndex(1);
    int writes = 0;
    Column(1).OnUpdateData = [&](auto&&...) { ++writes; };
    ASSERT_TRUE(Column(2).CanModifyCell(true));
    games.Post();
    EXPECT_EQ(writes, 0);
}

TEST_F(ColumnValues, AValueSetWhileControlsAreDisabledSurvivesThePost) {
    TColumn& column = Only("YEAR");
    games.Edit();
    {
        const TControlsDisabled quiet(games);
        column.StepFieldValue(1);
        games.Post();
    }
    EXPECT_EQ(Field("YEAR").AsInteger(), 1991);
}

}  // namespace
}  // namespace grid
