#include <QAbstractProxyModel>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>

#include "database/dialogs/DialogsFixture.h"
#include "database/dialogs/GameFileDialog.h"
#include "database/dialogs/OpenGameFrm.h"
#include "kit/data/KitMemoryData.h"
#include "platform/core/CodePage.h"
#include "platform/core/Files.h"
#include "platform/ui/data/DBEdit.h"

using testing::ElementsAre;

namespace {

class GameFileDialogs : public TDialogsFixture {
protected:
    GameFileDialogs() {
        OpenGameList(games);
        QString text;
        for (const auto& [number, tournament] : {std::pair(1, "Первенство"), std::pair(2, "Кубок")})
            text += QString(
                        "\r\n[Event: %1]\r\n[Tournament: %2]\r\n[White: Ёлкин]\r\n[Result: 1 : 0]\r\n\r\n"
                        " 1. c3-d4   \r\n")
                        .arg(number)
                        .arg(tournament);
        ReplaceFile(file, ToCp1251(text));
    }

    TDBEdit& Edit(const QString& field) {
        for (TDBEdit* edit : form.findChildren<TDBEdit*>()) {
            if (edit->DataField() == field)
                return *edit;
        }
        throw std::runtime_error(field.toStdString());
    }

    // Each as the user reads it: the filters, and the size and the date of the file.
    static QStringList Shown(QFileDialog& dialog, const QString& file) {
        QStringList shown;
        const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        for (int item = 0; item < types->count(); ++item)
            shown << types->itemText(item);
        const QAbstractProxyModel& list = *dialog.proxyModel();
        const auto& files = dynamic_cast<const QFileSystemModel&>(*list.sourceModel());
        const QModelIndex row = list.mapFromSource(files.index(file));
        const auto cell = [&](int column) { return row.siblingAtColumn(column).data().toString(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !cell(3).isEmpty(); }));
        return shown << cell(1) << cell(3);
    }

    const QString file = folder.filePath("партии.pvx");
    kit::TKitMemoryData games;
    TDataSource dsGames{&games};
    TOpenGameForm form{nullptr, dsGames};
};

TEST_F(GameFileDialogs, TheChosenGamesHeaderIsMendedInTheListAndNotInTheFile) {
    const QByteArray contents = ReadFile(file);
    form.FileName = file;
    for (const auto& [result, tournament] : {std::pair(mrCancel, "Кубок"), std::pair(mrOk, "Кубок области")}) {
        dialogs.Expect<TOpenGameForm>([&](TOpenGameForm&) {
            user::Key(Qt::Key_Down);
            EXPECT_EQ(Edit("TOURNAMENT").text(), "Кубок");
            Edit("TOURNAMENT").setFocus();
            user::Key(Qt::Key_End);
            user::Type(" области");
            user::Click(*(result == mrOk ? form.DefaultButton() : form.CancelButton()));
        });
        form.ShowModal();
        EXPECT_EQ(form.ModalResult(), result);
        EXPECT_FALSE(games.Editing());
        EXPECT_EQ(games.RecNo(), 2);
        EXPECT_EQ(games.FieldByName("TOURNAMENT")->AsString(), tournament);
    }
    EXPECT_EQ(ReadFile(file), contents);
}

TEST_F(GameFileDialogs, EachSpellsItsOwnFiltersAndTellsSizesAndDatesInRussian) {
    ReplaceFile(file, QByteArray(2048, ' '));
    const QFileInfo info(file);
    const QString date = QLocale(QLocale::Russian).toString(info.lastModified(), QLocale::ShortFormat);
    const QLocale previous;
    QLocale::setDefault(QLocale::Russian);
    dialogs.Expect<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_THAT(Shown(dialog, file), ElementsAre("Файлы (*.pvx*)", "Все файлы (*.*)", "2,0 КБ", date));
        dialog.reject();
    });
    EXPECT_EQ(AskGameFileToOpen(nullptr, file), "");
    dialogs.Expect<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_THAT(Shown(dialog, file), ElementsAre("Файлы  (*.pvx*)", "Все файлы  (*.*)", "2,0 КБ", date));
        dialog.reject();
    });
    EXPECT_EQ(AskGameFileToAppendTo(nullptr, file), "");
    QLocale::setDefault(previous);
}

}  // namespace
