#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <QVBoxLayout>

#include "kit/controls/KitDBGrid.h"
#include "kit/data/KitMemoryData.h"
#include "kit/settings/FormStorage.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Form.h"
#include "platform/ui/grid/BookmarkList.h"
#include "support/GridUser.h"
#include "support/MessageBoxes.h"

using namespace kit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;

const TDBGridColumns ThreeColumns = {
    {.FieldName = "ID", .Width = 30}, {.FieldName = "WHITE", .Width = 60}, {.FieldName = "BLACK", .Width = 60}};

class TGridForm : public TForm {
    Q_OBJECT

public:
    TGridForm(TDataSource& source, const TDBGridColumns& columns, const QString& iniFileName) {
        auto* storage = new TFormStorage(this);
        storage->SetIniFileName(iniFileName);
        storage->SetStoredProps({"dbg.FixedColor", "dbg.TitleFont"});
        (new QVBoxLayout(this))->addWidget(grid);
        grid->setObjectName("dbg");
        grid->SetColumns(columns);
        grid->SetDataSource(&source);
        grid->SetIniStorage(storage);
        Loaded();
    }

    TKitDBGrid* grid = new TKitDBGrid;
};

QString LayoutOf(const TKitDBGrid& grid) {
    QStringList columns;
    for (int i = 0; i < grid.Columns().size(); ++i)
        columns << QString("%1 %2").arg(grid.Columns()[i].FieldName).arg(grid.ColWidth(i + 1));
    return columns.join(", ");
}

class KitDBGrid : public testing::Test {
protected:
    KitDBGrid() {
        table.AddFields({{"ID", ftInteger}, {"WHITE", ftString, 5}, {"BLACK", ftString, 5}, {"NOTE", ftMemo}});
        table.Open();
        for (int id = 1; id <= 6; ++id) {
            table.Append();
            table.FieldByName("ID")->SetAsInteger(id);
            table.Post();
        }
        table.First();
        grid.setObjectName("dbg");
        grid.SetColumns(ThreeColumns);
        grid.SetDataSource(&source);
        user.Open({400, 220});
    }

    // The table must be in browse state.
    QList<int> SelectedIds() {
        const TControlsDisabled quiet(table);
        const TBookmark current = table.Bookmark();
        QList<int> ids;
        for (const TBookmark& bookmark : grid.SelectedRows().Items()) {
            table.GotoBookmark(bookmark);
            ids << table.FieldByName("ID")->AsInteger();
        }
        table.GotoBookmark(current);
        return ids;
    }
    QImage Picture(int col, int row) { return grid.viewport()->grab(grid.CellRect(col, row)).toImage(); }
    QColor Background(int col, int row) { return user.PixelAt(user.Middle(col, row)); }

    QTemporaryDir folder;
    QString iniName = folder.filePath("test.ini");
    TKitMemoryData table;
    TDataSource source{&table};
    TKitDBGrid grid;
    TGridUser user{grid};
};

TEST_F(KitDBGrid, ATitleButtonClicksOnlyWhenEnabledAndReleasedOverIt) {
    QStringList clicks;
    QObject::connect(&grid, &TKitDBGrid::OnTitleBtnClick,
                     [&](int col, TField* field) { clicks << QString::number(col) + field->FieldName(); });
    grid.OnCheckButton = [](int col, TField*, bool& enabled) { enabled = col != 0; };
    user.Click(2, 0);
    grid.SetTitleButtons(true);
    user.Click(0, 0);
    user.Click(1, 0);

    const QImage up = Picture(2, 0);
    user.Press(user.Middle(2, 0));
    EXPECT_NE(Picture(2, 0), up);
    user.Move(user.Middle(3, 0));
    EXPECT_EQ(Picture(2, 0), up);
    user.Release(user.Middle(3, 0));

    user.Press(user.Middle(2, 0));
    user.Wheel(-120);
    user.Release(user.Middle(2, 0));
    EXPECT_THAT(clicks, IsEmpty());

    user.Click(3, 0);
    EXPECT_THAT(clicks, ElementsAre("2BLACK"));
}

TEST_F(KitDBGrid, WithTitleButtonsTheRightButtonMovesColumnsAndEitherSizesThem) {
    grid.SetTitleButtons(true);
    user.Drag(user.Middle(1, 0), user.Middle(3, 0), Qt::RightButton);
    for (const auto button : {Qt::LeftButton, Qt::RightButton}) {
        const QPoint border = grid.CellRect(1, 0).topRight() + QPoint(0, 5);
        user.Drag(border, border + QPoint(10, 0), button);
    }
    EXPECT_EQ(LayoutOf(grid), "WHITE 80, BLACK 60, ID 30");
}

TEST_F(KitDBGrid, ASortMarkerIsDrawnOnlyWhereItFits) {
    grid.SetColumns({{.FieldName = "ID", .Width = 12, .Title = {.Caption = ""}}, {.FieldName = "WHITE", .Width = 60}});
    grid.SetTitleButtons(true);
    QList<QImage> narrow, wide;
    for (const TSortMarker marker : {smNone, smDown, smUp}) {
        grid.OnGetBtnParams = [=](TField*, TFont&, TColor&, TSortMarker& shown, bool) { shown = marker; };
        narrow << Picture(1, 0);
        EXPECT_FALSE(wide.contains(Picture(2, 0)));
        wide << Picture(2, 0);
    }
    EXPECT_EQ(narrow.count(narrow.front()), 3);
}

TEST_F(KitDBGrid, CellParamsDecideAllColoursButCellPropsSpareTheHighlight) {
    user.Click(2, 1);
    grid.OnGetCellProps = [](TField*, TFont&, TColor& background) { background = clRed; };
    EXPECT_EQ(Background(2, 1), clHighlight.ToQColor());
    EXPECT_EQ(Background(2, 2), QColor(Qt::red));
    grid.OnGetCellParams = [&](TField*, TFont&, TColor& background, bool highlight) {
        if (highlight || table.FieldByName("ID")->AsInteger() == 3)
            background = clBlue;
    };
    EXPECT_EQ(Background(2, 1), QColor(Qt::blue));
    EXPECT_EQ(Background(2, 2), grid.Color().ToQColor());
    EXPECT_EQ(Background(2, 3), QColor(Qt::blue));
}

TEST_F(KitDBGrid, TheEditorOpensNeitherOnAPictureNorAgainstTheHandler) {
    grid.SetColumns({{.FieldName = "WHITE"}, {.FieldName = "BLACK"}, {.FieldName = "NOTE", .Width = 40}});
    grid.OnShowEditor = [](TField* field, bool& allow) { allow = field->FieldName() != "BLACK"; };
    int changes = 0;
    QObject::connect(&grid, &TKitDBGrid::OnEditChange, [&] { ++changes; });
    for (const int col : {1, 2, 3}) {
        grid.SetSelectedIndex(col - 1);
        user.Type("ab");
        EXPECT_EQ(grid.EditorMode(), col == 1);
    }
    EXPECT_EQ(changes, 2);

    TField& note = *table.FieldByName("NOTE");
    note.OnGetText = [&](bool) { return note.AsString(); };
    note.OnSetText = [&](const QString& text) { note.SetAsString(text); };
    user.Type("memo");
    table.Post();
    EXPECT_EQ(note.AsString(), "memo");
}

TEST_F(KitDBGrid, ClicksAndShiftArrowsSelectRows) {
    user.Click(2, 2, Ctrl);
    EXPECT_THAT(SelectedIds(), IsEmpty());
    grid.SetMultiSelect(true);
    const struct {
        int row;
        Qt::KeyboardModifiers modifiers;
        QList<int> selected;
    } clicks[] = {{5, {}, {5}}, {1, Ctrl, {1, 5}}, {5, Ctrl, {1}}, {3, {}, {3}}};
    for (const auto& [row, modifiers, selected] : clicks) {
        user.Click(2, row, modifiers);
        EXPECT_EQ(SelectedIds(), selected);
    }
    const std::pair<Qt::Key, QList<int>> steps[] = {{Qt::Key_Down, {3, 4}}, {Qt::Key_Down, {3, 4, 5}},
                                                    {Qt::Key_Up, {3, 4}},   {Qt::Key_Up, {3}},
                                                    {Qt::Key_Up, {2, 3}},   {Qt::Key_Down, {3}}};
    for (const auto& [key, selected] : steps) {
        user.Key(key, Shift);
        EXPECT_EQ(SelectedIds(), selected);
    }

    grid.SetClearSelection(false);
    user.Key(Qt::Key_Down);
    EXPECT_THAT(SelectedIds(), ElementsAre(3));
    EXPECT_EQ(Background(3, 3), clHighlight.ToQColor());
    user.Click(2, 1);
    EXPECT_THAT(SelectedIds(), IsEmpty());
    user.Click(2, 2, Ctrl);
    grid.SetMultiSelect(false);
    EXPECT_THAT(SelectedIds(), IsEmpty());
}

TEST_F(KitDBGrid, ATitleClickSelectsLikeTheCurrentRowUnlessTheTitlesSizeColumns) {
    const struct {
        bool columnResize;
        bool titleButtons;
        int col;
        Qt::KeyboardModifiers modifiers;
        QList<int> selected;
    } cases[] = {{true, false, 2, {}, {1, 3}},
                 {false, false, 2, {}, {3}},
                 {false, false, 0, Ctrl, {1}},
                 {false, true, 2, {}, {1, 3}},
                 {false, true, 0, {}, {3}}};
    for (const auto& c : cases) {
        grid.SetOptions((grid.Options() | dgMultiSelect).setFlag(dgColumnResize, c.columnResize));
        grid.SetTitleButtons(c.titleButtons);
        user.Click(2, 1);
        user.Click(2, 3, Ctrl);
        user.Click(c.col, 0, c.modifiers);
        EXPECT_EQ(SelectedIds(), c.selected) << &c - cases;
    }
}

TEST_F(KitDBGrid, KeysThatLeaveTheRowClearTheSelection) {
    grid.SetOptions(grid.Options() | dgMultiSelect | dgTabs);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool clears;
    } cases[] = {{Qt::Key_Down, {}, true},   {Qt::Key_Up, Ctrl, true},   {Qt::Key_PageUp, {}, true},
                 {Qt::Key_Escape, {}, true}, {Qt::Key_Home, Ctrl, true}, {Qt::Key_Home, {}, false},
                 {Qt::Key_Left, {}, false},  {Qt::Key_Tab, {}, true},    {Qt::Key_Backtab, Shift, false},
                 {Qt::Key_Insert, {}, true}};
    for (const auto& [key, modifiers, clears] : cases) {
        table.First();
        user.Click(3, 3);
        user.Key(key, modifiers);
        EXPECT_EQ(grid.SelectedRows().Count(), clears ? 0 : 1) << key;
    }
}

TEST_F(KitDBGrid, DeletingAsksFirst) {
    TMessageBoxes boxes(QMessageBox::No);
    user.Key(Qt::Key_Delete, Ctrl);
    EXPECT_EQ(table.RecordCount(), 6);
    boxes.SetAnswer(QMessageBox::Yes);
    user.Key(Qt::Key_Delete, Ctrl);
    grid.SetMultiSelect(true);
    user.Click(2, 1, Ctrl);
    user.Click(2, 3, Ctrl);
    user.Key(Qt::Key_Delete, Ctrl);
    grid.SetReadOnly(true);
    user.Key(Qt::Key_Delete, Ctrl);
    EXPECT_THAT(boxes.Take(), ElementsAre("Delete record?", "Delete record?", "Delete all selected records?"));
    EXPECT_EQ(table.RecordCount(), 3);
    EXPECT_FALSE(table.Locate("ID", 4));
}

TEST_F(KitDBGrid, FixedColumnsNeverHoldTheCurrentCell) {
    for (const auto& [wanted, stored] : {std::pair(-3, 0), {9, 2}, {1, 1}}) {
        grid.SetFixedCols(wanted);
        EXPECT_EQ(grid.FixedCols(), stored);
    }
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Home, {}}, {Qt::Key_Left, Ctrl}, {Qt::Key_Left, {}}};
    for (const auto& [key, modifiers] : keys) {
        user.Key(Qt::Key_End);
        user.Key(key, modifiers);
        user.Key(key, modifiers);
        EXPECT_EQ(grid.SelectedIndex(), 1) << key;
    }
    user.Click(1, 3);
    EXPECT_EQ(user.Current(), (TGridCoord{2, 3}));

    table.Close();
    table.Open();
    grid.SetColumns({ThreeColumns[0], {.FieldName = "WHITE", .Width = 0}, ThreeColumns[2]});
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.SelectedIndex(), 2);
}

TEST_F(KitDBGrid, AnExplicitRowHeightOutlivesALayout) {
    grid.SetRowsHeight(40);
    grid.Font()->SetStyle(fsBold);
    EXPECT_EQ(grid.RowHeight(0), 42);
    EXPECT_EQ(grid.RowHeight(1), 40);
    EXPECT_EQ(grid.RowCount(), 5);
}

TEST_F(KitDBGrid, RestoringTakesWhatItCanOfAStoredLayout) {
    const struct {
        QString id, white, black, layout;
    } cases[] = {
        {"2, 45", "0,70", "1,80", "WHITE 70, BLACK 80, ID 45"},
        {"2,45", "", "0,80", "BLACK 80, WHITE 60, ID 45"},
        {"x,y", "2", "2,z", "ID 30, BLACK 60, WHITE 60"},
        {"7,31", "-1,2147483647", "", "ID 31, WHITE 32767, BLACK 60"},
    };
    for (const auto& [id, white, black, layout] : cases) {
        TIniFile ini(iniName);
        ini.WriteString("S", "dbg.ID", id);
        ini.WriteString("S", "dbg.WHITE", white);
        ini.WriteString("S", "dbg.BLACK", black);
        grid.SetColumns(ThreeColumns);
        grid.RestoreLayout(ini, "S");
        EXPECT_EQ(LayoutOf(grid), layout);
    }
}

TEST_F(KitDBGrid, TheLayoutAndLooksComeBackWithTheForm) {
    ReplaceFile(iniName, "[TGridFormdbg]\r\ndbg.OLD=0,1\r\n");
    {
        TGridForm form(source, ThreeColumns, iniName);
        TGridUser formUser(*form.grid);
        formUser.Open({300, 200});
        formUser.Drag(formUser.Middle(3, 0), formUser.Middle(1, 0));
        form.grid->SetColWidth(1, 75);
        form.grid->SetFixedColor(clTeal);
        form.grid->TitleFont()->SetHeight(-20);
        form.Close();
    }
    EXPECT_THAT(ReadFile(iniName).toStdString(),
                HasSubstr("[TGridFormdbg]\r\ndbg.BLACK=0,75\r\ndbg.ID=1,30\r\ndbg.WHITE=2,60\r\n"));
    EXPECT_FALSE(ReadFile(iniName).contains("OLD"));
    TGridForm form(source, ThreeColumns, iniName);
    form.show();
    EXPECT_EQ(LayoutOf(*form.grid), "BLACK 75, ID 30, WHITE 60");
    EXPECT_EQ(form.grid->FixedColor(), clTeal);
    EXPECT_GT(form.grid->RowHeight(0), 20);
}

TEST_F(KitDBGrid, WithoutOwnColumnsTheLayoutOfTheFieldsIsStored) {
    table.setObjectName("moves");
    TGridForm form(source, {}, iniName);
    form.show();
    form.Close();
    EXPECT_EQ(TIniFile(iniName).ReadString("moves", "movesWHITE"), "1,5,1");
    table.FieldByName("WHITE")->SetIndex(0);
    form.show();
    EXPECT_EQ(form.grid->ColumnField(1)->FieldName(), "WHITE");
}

TEST_F(KitDBGrid, TheButtonInAnObjectFieldsTitleExpandsAndFoldsIt) {
    TKitMemoryData games;
    games.AddFields(
        {{.Name = "P", .Type = ftADT, .ChildDefs = {{"A", ftString, 5}, {"B", ftString, 5}}}, {"N", ftWord}});
    games.Open();
    source.SetDataSet(&games);
    grid.SetTitleButtons(true);
    QObject::connect(&grid, &TKitDBGrid::OnTitleBtnClick, [] { ADD_FAILURE(); });
    const auto names = [&] { return LayoutOf(grid).remove(QRegularExpression(R"( \d+)")); };
    const auto clickButton = [&](int col) {
        const QPoint button = grid.CellRect(col, 0).topRight() + QPoint(-10, 5);
        user.Drag(button, button);
    };
    grid.SetColumns({});
    EXPECT_EQ(names(), "P.A, P.B, N");
    const int oneLine = grid.RowHeight(0);

    games.SetObjectView(true);
    for (const TDBGridColumns& columns : {TDBGridColumns(), {{.FieldName = "P", .Width = 77}, {.FieldName = "N"}}}) {
        grid.SetColumns(columns);
        const QString folded = LayoutOf(grid);
        EXPECT_EQ(names(), "P, N");
        clickButton(1);
        EXPECT_EQ(names(), "P.A, P.B, N");
        EXPECT_EQ(grid.RowHeight(0), 2 * oneLine);
        user.Type("x");
        clickButton(2);
        EXPECT_EQ(LayoutOf(grid), folded);
        EXPECT_EQ(grid.RowHeight(0), oneLine);
        EXPECT_EQ(games.FieldByName("P")->DisplayText(), "(x; )");
        games.Cancel();
    }
}

TEST_F(KitDBGrid, AFormDestroyedWhileOpenSavesItsFieldsWhereItWillLookForThem) {
    auto form = std::make_unique<TGridForm>(source, TDBGridColumns(), iniName);
    auto* own = new TKitMemoryData(form.get());
    own->AddField({"ID", ftInteger});
    own->Open();
    source.SetDataSet(own);
    form->show();
    form.reset();
    EXPECT_EQ(TIniFile(iniName).ReadString("TGridForm", "ID"), "0,10,1");
}

}  // namespace

#include "KitDBGridTests.moc"
