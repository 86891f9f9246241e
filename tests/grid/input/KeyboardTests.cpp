#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QShortcut>
#include <QSignalSpy>

#include "grid/input/InputFixture.h"
#include "platform/ui/grid/InplaceEdit.h"
#include "support/MessageBoxes.h"

namespace grid {
namespace {

class Keyboard : public TInputFixture {
protected:
    QString Searched() const { return grid.Interaction().searchText.value_or("no search"); }
};

TEST_F(Keyboard, MovesThroughRecordsAndShownColumns) {
    Column(1).SetVisible(false);
    const int page = grid.VisibleDataRowCount();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int record, dataCol;
    } steps[] = {
        {Qt::Key_Down, {}, 2, 0},      {Qt::Key_Right, {}, 2, 2},           {Qt::Key_End, {}, 2, 3},
        {Qt::Key_Tab, {}, 3, 0},       {Qt::Key_Tab, Shift, 2, 3},          {Qt::Key_Home, {}, 2, 0},
        {Qt::Key_Down, Ctrl, page, 0}, {Qt::Key_PageDown, {}, 2 * page, 0}, {Qt::Key_PageUp, Ctrl, page + 1, 0},
        {Qt::Key_End, Ctrl, 30, 0},    {Qt::Key_Up, Shift, 29, 0},          {Qt::Key_Home, Ctrl, 1, 0},
    };
    for (const auto& step : steps) {
        user.Key(step.key, step.modifiers);
        EXPECT_EQ(std::pair(games.RecNo(), grid.SelectedIndex()), std::pair(step.record, step.dataCol));
    }
    Enable(dghEnterAsTab);
    user.Key(Qt::Key_Return);
    EXPECT_EQ(grid.SelectedIndex(), 2);
}

TEST_F(Keyboard, ShiftGrowsAndShrinksARunOfRecords) {
    Enable(dgMultiSelect);
    games.SetRecNo(3);
    user.Key(Qt::Key_Down, Shift);
    user.Key(Qt::Key_Down, Shift);
    user.Key(Qt::Key_Up, Shift);
    EXPECT_EQ(SelectedNumbers(), QList({3, 4}));
    user.Key(Qt::Key_Home, Ctrl | Shift);
    EXPECT_EQ(SelectedNumbers(), QList({1, 2, 3}));
    user.Key(Qt::Key_End, Ctrl | Shift);
    user.Key(Qt::Key_Down, Shift);
    EXPECT_EQ(grid.SelectedRows().Count(), 28);
    EXPECT_EQ(games.State(), dsBrowse);
    user.Key(Qt::Key_Up);
    EXPECT_EQ(SelectionType(), gstNon);

    grid.SetExtraOptions({});
    user.Key(Qt::Key_Up, Shift);
    user.Key(Qt::Key_Up);
    EXPECT_EQ(SelectedNumbers(), QList({28, 29}));
    user.Key(Qt::Key_Escape);
    EXPECT_EQ(SelectionType(), gstNon);
}

TEST_F(Keyboard, AddsRecordsAsFarAsItIsAllowed) {
    const struct {
        TDataGridAllowedOperations allowed;
        int insertedAt;
        bool appends;
    } cases[] = {{alopInsert, 1, false}, {alopAppend, 31, true}, {alopUpdate, 0, false}};
    for (const auto& each : cases) {
        grid.SetAllowedOperations(each.allowed);
        games.First();
        user.Key(Qt::Key_Insert);
        EXPECT_EQ(games.State() == dsInsert ? games.RecNo() : 0, each.insertedAt);
        games.Last();
        user.Key(Qt::Key_End);
        user.Key(Qt::Key_Tab);
        EXPECT_EQ(games.State() == dsInsert, each.appends);
        user.Key(Qt::Key_Up);
        EXPECT_EQ(games.State(), dsBrowse);
        EXPECT_EQ(games.RecordCount(), 30);
    }
}

TEST_F(Keyboard, EnterWritesTheCellAndEscapeTakesBackTheCellThenTheRecord) {
    user.Type("Ян");
    user.Key(Qt::Key_Return);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(Field("NAME").AsString(), "Ян");
    user.Key(Qt::Key_F2);
    user.Type("зря");
    user.Key(Qt::Key_Escape);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(Field("NAME").AsString(), "Ян");
    user.Key(Qt::Key_Escape);
    EXPECT_EQ(Field("NAME").AsString(), "Иванов");

    // With nothing left to take back, the key goes on to close the dialog.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {}, "\x1B");
    QApplication::sendEvent(&grid, &escape);
    EXPECT_FALSE(escape.isAccepted());
}

TEST_F(Keyboard, AnInputMethodOpensTheEditor) {
    QInputMethodEvent composed;
    composed.setCommitString("ё");
    QApplication::sendEvent(&grid, &composed);
    user.Key(Qt::Key_Return);
    EXPECT_EQ(Field("NAME").AsString(), "ё");
}

TEST_F(Keyboard, SpaceStepsACheckBoxAndDeleteClearsIt) {
    grid.SetSelectedIndex(2);
    user.Type(" ");
    EXPECT_EQ(Field("WON").Value(), false);
    user.Key(Qt::Key_Delete);
    EXPECT_TRUE(Field("WON").IsNull());
    grid.SetReadOnly(true);
    user.Type(" ");
    EXPECT_TRUE(Field("WON").IsNull());
}

TEST_F(Keyboard, CtrlDeleteAsksFirst) {
    Enable(dgMultiSelect);
    TMessageBoxes boxes(QMessageBox::Cancel);
    user.Key(Qt::Key_Delete, Ctrl);
    EXPECT_EQ(games.RecordCount(), 30);
    boxes.SetAnswer(QMessageBox::Ok);
    user.Open(grid.size());
    user.Key(Qt::Key_Down, Shift);
    user.Key(Qt::Key_Down, Shift);
    user.Key(Qt::Key_Delete, Ctrl);
    EXPECT_EQ(games.RecordCount(), 27);
    EXPECT_EQ(boxes.Take(), QStringList({"Delete record?", "Delete all selected records?"}));
}

TEST_F(Keyboard, TheClipboardKeysWorkWhereOfferedAndGoBeforeTheWindowsShortcuts) {
    grid.SetOptions(grid.Options().setFlag(dgConfirmDelete, false) | dgMultiSelect);
    const QShortcut windowsCopy(QKeySequence("Ctrl+C"), &grid);
    const QSignalSpy shortcuts(&windowsCopy, &QShortcut::activated);
    QApplication::clipboard()->clear();
    user.Click(0, 2);
    user.Key(Qt::Key_C, Ctrl);
    EXPECT_EQ(QApplication::clipboard()->text(), "");

    grid.SetEditActions(geaCut | geaCopy | geaPaste | geaDelete | geaSelectAll);
    user.Key(Qt::Key_C, Ctrl);
    EXPECT_EQ(shortcuts.count(), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), "NAME\tYEAR\tWON\tSCORE\nПетров\t1991\tFalse\tХороший");
    user.Click(0, 1);
    user.Key(Qt::Key_Delete, Shift);
    EXPECT_EQ(games.RecordCount(), 29);
    user.Click(1, 3);
    user.Key(Qt::Key_Insert, Shift);
    EXPECT_EQ(games.FieldValues("NAME;SCORE"), QVariant(QVariantList{"Иванов", "Книжный"}));
    user.Key(Qt::Key_A, Ctrl);
    user.Key(Qt::Key_Delete, Ctrl);
    EXPECT_TRUE(games.IsEmpty());
}

TEST_F(Keyboard, SelectingEverythingNeedsOnlyToBeAllowed) {
    grid.SetEditActions(geaSelectAll);
    user.Key(Qt::Key_A, Ctrl);
    EXPECT_EQ(SelectionType(), gstAll);
    grid.SetAllowedSelections(gstRecordBookmarks);
    user.Key(Qt::Key_A, Ctrl);
    EXPECT_EQ(SelectionType(), gstNon);
}

TEST_F(Keyboard, CutPasteAndDeleteObeyReadOnlyAndTheAllowedOperations) {
    Enable(dgMultiSelect);
    grid.SetEditActions(geaCut | geaPaste | geaDelete);
    QApplication::clipboard()->setText("x\t1");
    const QSignalSpy edits(&games, &TDataSet::BeforeEdit);
    for (const bool readOnly : {false, true}) {
        grid.SetReadOnly(readOnly);
        grid.SetAllowedOperations(readOnly ? alopUpdate | alopDelete | alopAppend : alopInsert | alopAppend);
        for (const int firstCol : {0, 1}) {
            user.Drag(user.Middle(firstCol, 1), user.Middle(2, 2));
            for (const Qt::Key key : {Qt::Key_X, Qt::Key_V, Qt::Key_Delete})
                user.Key(key, Ctrl);
            for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Insert})
                user.Key(key, Shift);
        }
    }
    EXPECT_EQ(games.RecordCount(), 30);
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "x\t1");
}

TEST_F(Keyboard, SearchesInAnyCaseAndKeepsTheLastPrefixThatWasFound) {
    Enable(dghIncSearch);
    user.Key(Qt::Key_F, Ctrl);
    const auto expect = [&](const QString& text, int record) {
        EXPECT_EQ(Searched(), text);
        EXPECT_EQ(games.RecNo(), record);
    };
    user.Type("с");
    expect("с", 3);
    user.Type("Оъ");
    expect("сО", 5);
    user.Key(Qt::Key_Backspace);
    user.Key(Qt::Key_Return, Ctrl);
    expect("с", 5);
    user.Key(Qt::Key_Return, Ctrl | Shift);
    expect("с", 3);
    QApplication::clipboard()->setText("окол");
    user.Key(Qt::Key_V, Ctrl);
    expect("сокол", 5);
    EXPECT_EQ(games.State(), dsBrowse);
}

TEST_F(Keyboard, ASearchEndsByKeyByPauseAndWhenItsCellIsLeft) {
    Enable(dghPreferIncSearch);
    const std::function<void()> endings[] = {[&] { user.Key(Qt::Key_Return); },
                                             [&] { user.Key(Qt::Key_Escape); },
                                             [&] { user.Key(Qt::Key_F2); },
                                             [&] { RunOut(grid.Input().Search.PauseTimer()); },
                                             [&] { games.Next(); },
                                             [&] { user.Key(Qt::Key_Right); },
                                             [&] { games.Close(); }};
    for (const auto& end : endings) {
        grid.SetSelectedIndex(0);
        user.Type("п");
        EXPECT_EQ(Searched(), "п");
        end();
        EXPECT_EQ(Searched(), "no search");
        EXPECT_FALSE(grid.EditorMode());
    }
}

TEST_F(Keyboard, TypingSearchesWhereTheColumnCannotBeEditedEvenUnderAnOpenEditor) {
    Enable(dghIncSearch);
    Enable(dgAlwaysShowEditor);
    Column(0).SetReadOnly(true);
    user.Type("ор");
    EXPECT_EQ(games.RecNo(), 4);
    EXPECT_FALSE(grid.EditorMode());
    user.Key(Qt::Key_Return);
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.InplaceEditor()->Text(), "Орлов");
}

}  // namespace
}  // namespace grid
