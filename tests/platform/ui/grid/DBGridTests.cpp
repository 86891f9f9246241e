#include <random>

#include <gmock/gmock.h>

#include <QAbstractEventDispatcher>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "kit/data/KitMemoryData.h"
#include "platform/ui/grid/BookmarkList.h"
#include "platform/ui/grid/DBGrid.h"
#include "platform/ui/grid/GridDataLink.h"
#include "platform/ui/grid/InplaceEdit.h"
#include "support/GridUser.h"
#include "support/MessageBoxes.h"
#include "support/User.h"

using testing::ElementsAre;

namespace {

constexpr auto Ctrl = Qt::ControlModifier;

class DBGrid : public testing::Test {
protected:
    DBGrid() {
        table.AddFields({{"ID", ftInteger}, {"NAME", ftString, 6}, {"NOTE", ftString, 6}});
        table.Open();
        for (int id = 1; id <= 30; ++id) {
            table.Append();
            table.SetFieldValues("ID;NAME", QVariantList{id, "name"});
            table.Post();
        }
        table.First();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&grid);
        layout->addWidget(&other);
        grid.SetDataSource(&source);
        ShowRows(5);
        user.Open({400, 400});
    }

    void ShowRows(int rows) { grid.setFixedSize(360, (rows + 1) * (grid.DefaultRowHeight() + 1) + 6); }
    int Id() const { return table.FieldByName("ID")->AsInteger(); }
    QString Name() const { return table.FieldByName("NAME")->AsString(); }
    QList<int> PaintedIds() {
        QList<int> ids;
        grid.OnDrawDataCell = [&](QPainter&, const QRect&, TField* field, TGridDrawState) {
            if (field->FieldName() == "ID")
                ids.append(field->AsInteger());
        };
        grid.grab();
        grid.OnDrawDataCell = {};
        return ids;
    }
    void Select(std::initializer_list<int> ids) {
        for (const int id : ids) {
            table.Locate("ID", id);
            grid.SelectedRows().SetCurrentRowSelected(true);
        }
    }

    kit::TKitMemoryData table;
    TDataSource source{&table};
    QWidget window;
    TDBGrid grid;
    QLineEdit other;
    TGridUser user{grid};
};

TEST_F(DBGrid, KeysMoveThroughTheRecordsAndTheRowsFollow) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int id, row;
    } steps[] = {{Qt::Key_Down, {}, 2, 2},      {Qt::Key_Down, Ctrl, 5, 5}, {Qt::Key_Down, {}, 6, 5},
                 {Qt::Key_PageDown, {}, 11, 5}, {Qt::Key_Up, Ctrl, 7, 1},   {Qt::Key_End, Ctrl, 30, 5},
                 {Qt::Key_PageUp, Ctrl, 26, 1}, {Qt::Key_Home, Ctrl, 1, 1}, {Qt::Key_Up, {}, 1, 1}};
    for (const auto& [key, modifiers, id, row] : steps) {
        user.Key(key, modifiers);
        EXPECT_EQ(Id(), id) << key;
        EXPECT_EQ(grid.Row(), row) << key;
        EXPECT_EQ(grid.verticalScrollBar()->value(), id) << key;
    }
    table.Last();
    EXPECT_THAT(PaintedIds(), ElementsAre(26, 27, 28, 29, 30));
    ShowRows(2);
    EXPECT_THAT(PaintedIds(), ElementsAre(29, 30));
    user.Click(2, 1);
    EXPECT_EQ(Id(), 29);
    EXPECT_EQ(grid.SelectedField()->FieldName(), "NAME");
}

TEST_F(DBGrid, TheScrollBarIsExactOrHasFiveSteps) {
    QScrollBar& bar = *grid.verticalScrollBar();
    const auto dragTo = [&bar](int position) {
        bar.setSliderDown(true);
        bar.setSliderPosition(position);
        bar.setSliderDown(false);
    };
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Id(), 6);
    dragTo(17);
    EXPECT_EQ(Id(), 17);
    user.Wheel(120);
    EXPECT_EQ(bar.value(), 16);

    table.SetFiltered(true);
    const struct { int dropAt, id, restsAt; } steps[] = {{3, 6, 2}, {3, 11, 2}, {1, 6, 2}, {4, 30, 4}, {0, 1, 0}};
    for (const auto& [dropAt, id, restsAt] : steps) {
        dragTo(dropAt);
        EXPECT_EQ(Id(), id);
        EXPECT_EQ(bar.value(), restsAt);
    }
}

TEST_F(DBGrid, TypedTextIsPostedByLeavingTheRowAndTakenBackByEscape) {
    user.Key(Qt::Key_Tab);
    user.Type("Иванович");
    EXPECT_EQ(table.State(), dsEdit);
    ShowRows(7);
    user.Key(Qt::Key_Down);
    table.Prior();
    EXPECT_EQ(Name(), "Иванов");

    user.Type("a");
    user.Key(Qt::Key_Return);
    user.Type("b");
    user.Key(Qt::Key_Escape);
    EXPECT_EQ(Name(), "a");
    user.Key(Qt::Key_Escape);
    EXPECT_EQ(Name(), "Иванов");
    EXPECT_EQ(table.State(), dsBrowse);

    grid.SetReadOnly(true);
    user.Type("c");
    user.Key(Qt::Key_Insert);
    EXPECT_EQ(table.State(), dsBrowse);
}

TEST_F(DBGrid, ARefusedTextKeepsTheUserInItsCell) {
    TMessageBoxes boxes;
    table.FieldByName("NAME")->OnValidate = [](const QVariant&) { throw EDatabaseError("refused"); };
    user.Click(2, 1);
    user.Type("bad");
    user.Key(Qt::Key_Down);
    user.Key(Qt::Key_Tab);
    user.Open(window.size());  // without a window manager nothing activates the window after a box
    other.setFocus();
    EXPECT_THAT(boxes.Take(), ElementsAre("refused", "refused", "refused"));
    EXPECT_EQ(user.Current(), (TGridCoord{2, 1}));
    EXPECT_EQ(grid.InplaceEditor()->Text(), "bad");
    EXPECT_TRUE(grid.IsActiveControl());
}

TEST_F(DBGrid, APressThatARefusedTextStopsLeavesNothingHeldDown) {
    auto* button = new QPushButton;
    window.layout()->addWidget(button);
    button->show();
    window.layout()->activate();
    TMessageBoxes boxes;
    table.FieldByName("NAME")->OnValidate = [](const QVariant&) { throw EDatabaseError("refused"); };
    user.Click(2, 1);
    user.Type("bad");
    QScrollBar* bar = grid.verticalScrollBar();
    for (QWidget* target : std::initializer_list<QWidget*>{button, bar, grid.viewport()}) {
        user.Open(window.size());
        user::Press(*target);
        QCoreApplication::processEvents();
        EXPECT_THAT(boxes.Take(), ElementsAre("refused"));
        EXPECT_FALSE(button->isDown());
        EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(bar).isEmpty());
        user::Release(*target);
    }
    EXPECT_EQ(Id(), 1);
    EXPECT_EQ(grid.InplaceEditor()->Text(), "bad");
}

TEST_F(DBGrid, AFailureInPaintingIsShownAfterwardsAndOnce) {
    TMessageBoxes boxes;
    table.FieldByName("NAME")->OnGetText = [](bool) -> QString { throw EDatabaseError("unreadable"); };
    grid.repaint();
    grid.grab();
    EXPECT_THAT(boxes.Take(), testing::IsEmpty());
    QCoreApplication::processEvents();
    grid.grab();
    QCoreApplication::processEvents();
    EXPECT_THAT(boxes.Take(), ElementsAre("unreadable"));
    table.FieldByName("NAME")->OnGetText = {};
}

TEST_F(DBGrid, AnAppendedRecordStaysOnlyWhenSomethingIsTypedIntoIt) {
    const std::function<void()> waysOut[] = {[&] { user.Key(Qt::Key_Up); }, [&] { other.setFocus(); }};
    for (const auto& leave : waysOut) {
        table.Last();
        user.Key(Qt::Key_Down);
        user.Key(Qt::Key_Down);
        EXPECT_EQ(table.State(), dsInsert);
        leave();
        EXPECT_EQ(table.State(), dsBrowse);
        EXPECT_EQ(Id(), 30);
    }
    user.Click(3, 5);
    user.Key(Qt::Key_Tab);
    user.Type("3x1");
    user.Key(Qt::Key_Up);
    EXPECT_THAT(PaintedIds(), ElementsAre(27, 28, 29, 30, 31));
}

TEST_F(DBGrid, AClickPastANewRecordLandsOnTheRecordUnderTheMouse) {
    for (const QString typed : {"", "99"}) {
        for (const auto& [row, id] : {std::pair(1, 1), {4, 3}}) {
            table.Locate("ID", 1);
            user.Click(1, 2);
            user.Key(Qt::Key_Insert);
            user.Type(typed);
            user.Click(1, row);
            EXPECT_EQ(Id(), id) << row << " after typing " << typed.size();
            if (table.Locate("ID", 99))
                table.Delete();
        }
    }
}

TEST_F(DBGrid, StaysInStepWithTheDataSetWhateverTheUserAndTheProgramDo) {
    std::mt19937 random(5);
    const auto below = [&](int limit) { return int(random() % limit); };
    const auto point = [&] { return QPoint(below(grid.ClientWidth()), below(grid.ClientHeight())); };
    const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,
                            Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,    Qt::Key_Insert, Qt::Key_Delete,
                            Qt::Key_Escape,   Qt::Key_F2,   Qt::Key_Return, Qt::Key_Tab};
    const auto key = [&] { user.Key(keys[below(std::size(keys))], below(5) ? Qt::NoModifier : Ctrl); };
    const std::function<void()> actions[] = {
        key,
        key,
        key,
        [&] { user.Type("1"); },
        [&] { user.Drag(point(), point()); },
        [&] { user.Wheel(below(2) ? 120 : -240); },
        [&] { ShowRows(1 + below(8)); },
        [&] { grid.SetOptions((grid.Options() ^ TDBGridOption(1 << below(13))) & ~dgConfirmDelete); },
        [&] { table.SetActive(below(30) > 0); },
        [&] { table.Fields()[below(3)]->SetVisible(below(4) > 0); },
        [&] { grid.grab(); },
    };
    grid.SetOptions(grid.Options() & ~dgConfirmDelete);
    for (int step = 0; step < 3000; ++step) {
        actions[below(std::size(actions))]();
        const TGridDataLink& link = grid.DataLink();
        ASSERT_EQ(grid.RowCount(), grid.TitleOffset() + std::max(link.RecordCount(), 1)) << step;
        ASSERT_EQ(grid.Row(), grid.TitleOffset() + link.ActiveRecord()) << step;
        ASSERT_EQ(grid.TopRow(), grid.TitleOffset()) << step;
        ASSERT_TRUE(table.Editing() || !link.Modified()) << step;
        if (grid.EditorMode() && grid.SelectedField()) {
            const QString expected = link.Modified() ? grid.PendingText() : grid.SelectedField()->Text();
            ASSERT_EQ(grid.InplaceEditor()->Text(), expected) << step;
        }
    }
}

TEST_F(DBGrid, DefaultColumnsAndTheirFieldsFollowEachOther) {
    const QPoint border = grid.CellRect(1, 0).topRight() + QPoint(0, 5);
    const int width = grid.ColWidth(1) + 31;
    user.Drag(border, border + QPoint(31, 0));
    EXPECT_GT(table.FieldByName("ID")->DisplayWidth(), 10);
    user.Drag(user.Middle(1, 0), user.Middle(3, 0));
    EXPECT_EQ(table.FieldByName("ID")->Index(), 2);
    table.FieldByName("NOTE")->SetVisible(false);
    EXPECT_EQ(grid.ColumnField(1)->FieldName(), "ID");
    EXPECT_EQ(grid.ColWidth(2), width);
}

TEST_F(DBGrid, OwnColumnsOutliveMissingFieldsAndTheDataSet) {
    grid.SetColumns({{.FieldName = "GONE"}, {.FieldName = "name", .Width = 45}});
    EXPECT_EQ(grid.ColumnField(0), nullptr);
    EXPECT_EQ(grid.ColumnField(1), table.FieldByName("NAME"));
    user.Type("x");
    EXPECT_EQ(table.State(), dsBrowse);
    Select({2});

    table.Close();
    user.Click(2, 1);
    user.Key(Qt::Key_Down);
    grid.grab();
    EXPECT_EQ(grid.ColWidth(2), 45);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.SelectedRows().Count(), 0);
    EXPECT_THROW(grid.SelectedRows().CurrentRow(), EInvalidGridOperation);
}

TEST_F(DBGrid, SelectedRowsStayInOrderAndOnlyTheyAreDeleted) {
    TBookmarkList& rows = grid.SelectedRows();
    Select({4, 1, 2, 4, 6});
    table.Locate("ID", 3);
    int index = 0;
    EXPECT_FALSE(rows.Find(table.Bookmark(), index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(rows.Count(), 4);

    table.Locate("ID", 6);
    table.Delete();
    QObject::connect(&table, &TDataSet::BeforeDelete, [&] {
        if (Id() == 2)
            throw EDatabaseError("in use");
    });
    EXPECT_THROW(rows.Delete(), EDatabaseError);
    EXPECT_EQ(rows.Count(), 2);
    table.First();
    EXPECT_THAT(PaintedIds(), ElementsAre(1, 2, 3, 5, 7));
}

}  // namespace
