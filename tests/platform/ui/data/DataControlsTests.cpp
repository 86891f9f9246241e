#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

#include "kit/data/KitMemoryData.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "platform/ui/data/DBNavigator.h"
#include "platform/ui/data/DBText.h"
#include "support/MessageBoxes.h"
#include "support/User.h"

namespace {

void AddRow(TDataSet& table, const QString& fields, const QVariantList& values) {
    table.Append();
    table.SetFieldValues(fields, values);
    table.Post();
}

class DataControls : public testing::Test {
protected:
    DataControls() {
        results.AddFields({{"ID", ftInteger}, {"NAME", ftString, 20}});
        results.Open();
        // Two rows share a name: only the key tells them apart.
        for (const QVariantList& row : {QVariantList{7, "Ничья"}, {8, "Победа"}, {9, "Победа"}})
            AddRow(results, "ID;NAME", row);
        games.AddFields({{"PLACE", ftString, 6}, {"TOUR", ftInteger}, {"RESULT_ID", ftInteger}});
        games.AddLookupField({"RESULT_NAME", ftString, 20}, {"RESULT_ID", &results, "ID", "NAME"});
        games.Open();
        AddRow(games, "PLACE;TOUR;RESULT_ID", {"Тула", 1, 7});
        AddRow(games, "PLACE;TOUR;RESULT_ID", {"Минск", 2, 0});
        games.First();

        auto* column = new QVBoxLayout(&form);
        for (QWidget* control : std::initializer_list<QWidget*>{&place, &tour, &result, &text, &navigator, &cancel})
            column->addWidget(control);
        form.SetCancelButton(&cancel);
        place.Bind(&source, "PLACE");
        tour.Bind(&source, "TOUR");
        result.Bind(&source, "RESULT_NAME");
        text.Bind(&source, "PLACE");
        navigator.SetDataSource(&source);
        user::Open(form);
    }

    QString Shown() const {
        return QStringList{place.text(), tour.text(), result.currentText(), text.text()}.join('|');
    }

    // A letter for each enabled button.
    QString EnabledButtons() const {
        QString letters;
        for (int button = nbFirst; button <= nbRefresh; ++button)
            letters += navigator.Button(TNavigateBtn(button))->isEnabled() ? "FPNLIDEPCR"[button] : '-';
        return letters;
    }

    kit::TKitMemoryData results;
    kit::TKitMemoryData games;
    TDataSource source{&games};
    TForm form;
    TDBEdit place;
    TDBEdit tour;
    TDBLookupComboBox result;
    TDBText text;
    TDBNavigator navigator;
    QPushButton cancel;
};

TEST_F(DataControls, FollowTheCurrentRecord) {
    EXPECT_EQ(Shown(), "Тула|1|Ничья|Тула");
    EXPECT_EQ(EnabledButtons(), "--NLIDE--R");
    user::Click(*navigator.Button(nbLast));
    EXPECT_EQ(Shown(), "Минск|2||Минск");
    EXPECT_EQ(EnabledButtons(), "FP--IDE--R");
    games.Close();
    user::Type("x");
    EXPECT_EQ(Shown(), "|||");
    EXPECT_EQ(EnabledButtons(), "----------");
}

TEST_F(DataControls, AnEditTakesNoMoreThanItsFieldHoldsAndIsPostedWithoutBeingLeft) {
    user::Key(Qt::Key_End);
    EXPECT_FALSE(games.Editing());
    user::Type("-123");
    EXPECT_EQ(EnabledButtons().right(4), "-PCR");
    user::Click(*navigator.Button(nbPost));
    EXPECT_FALSE(games.Editing());
    EXPECT_EQ(Shown(), "Тула-1|1|Ничья|Тула-1");

    QApplication::clipboard()->setText("Ленинград");
    place.selectAll();
    place.paste();
    user::Click(*navigator.Button(nbNext));
    games.First();
    EXPECT_EQ(place.text(), "Ленинг");
}

TEST_F(DataControls, ARefusedChangeIsTakenBack) {
    source.SetAutoEdit(false);
    user::Type("x");
    result.setFocus();
    user::Key(Qt::Key_Down);
    EXPECT_EQ(Shown(), "Тула|1|Ничья|Тула");

    TMessageBoxes boxes;
    source.SetAutoEdit(true);
    QObject::connect(&games, &TDataSet::BeforeEdit, [] { throw Exception("Locked"); });
    place.setFocus();
    user::Type("x");
    EXPECT_EQ(boxes.Take(), QStringList{"Locked"});
    EXPECT_EQ(Shown(), "Тула|1|Ничья|Тула");
}

TEST_F(DataControls, ATextThatIsNoValueHoldsTheUserUntilEscapeDropsIt) {
    TMessageBoxes boxes;
    const QSignalSpy cancels(&cancel, &QPushButton::clicked);
    user::Key(Qt::Key_Tab);
    user::Type("3я-4");
    user::Click(place);
    QApplication::processEvents();
    EXPECT_EQ(boxes.Take().size(), 1);
    user::Open(form);
    EXPECT_TRUE(tour.hasFocus());
    EXPECT_EQ(tour.selectedText(), "3-4");

    user::Key(Qt::Key_Escape);
    EXPECT_EQ(tour.text(), "1");
    EXPECT_TRUE(cancels.isEmpty());
    user::Key(Qt::Key_Escape);
    EXPECT_EQ(cancels.size(), 1);
}

TEST_F(DataControls, TheComboWritesTheChosenRowsKeyAndSeesNewRows) {
    results.First();
    result.setFocus();
    user::Key(Qt::Key_Down);
    user::Key(Qt::Key_Down);
    EXPECT_EQ(games.FieldValues("RESULT_ID").toInt(), 9);
    games.Cancel();
    EXPECT_EQ(result.currentText(), "Ничья");

    AddRow(results, "ID;NAME", {0, "Неизвестно"});
    results.SetRecNo(2);
    games.Next();
    EXPECT_EQ(result.currentText(), "Неизвестно");
    EXPECT_EQ(result.count(), 4);
    EXPECT_EQ(results.RecNo(), 2);
}

TEST_F(DataControls, TheNavigatorDeletesOnlyAfterAYes) {
    TMessageBoxes boxes(QMessageBox::No);
    user::Click(*navigator.Button(nbDelete));
    EXPECT_EQ(games.RecordCount(), 2);
    boxes.SetAnswer(QMessageBox::Yes);
    user::Click(*navigator.Button(nbDelete));
    user::Click(*navigator.Button(nbDelete));
    EXPECT_EQ(EnabledButtons(), "----I-E--R");

    TDataSource other(&results);
    navigator.SetDataSource(&other);
    user::Click(*navigator.Button(nbDelete));
    EXPECT_EQ(results.RecordCount(), 2);
}

}  // namespace
