#include "app/MainFormFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "engine/Squares.h"
#include "platform/core/IniFile.h"

namespace {

constexpr int Patience = 60'000;

}  // namespace

void TMainFormFixture::Start() {
    if (form)
        form->Close();
    form.emplace(folder);
    QSignalSpy ready(&*form, &TMainForm::OnReady);
    form->show();
    ASSERT_TRUE(ready.wait(Patience));
    form->Board.SetDrawDelay(0);
}

void TMainFormFixture::WriteSettings(const QByteArray& text) const {
    QFile file(folder.SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString TMainFormFixture::Setting(const QString& section, const QString& key) const {
    return TIniFile(folder.SettingsFile()).ReadString(section, key, {});
}

void TMainFormFixture::Execute(std::initializer_list<TActionId> actions) {
    for (const TActionId action : actions) {
        EXPECT_TRUE(Enabled(action)) << form->Actions[action].objectName().toStdString();
        form->Actions[action].trigger();
    }
}

void TMainFormFixture::ExecuteDialog(TActionId action, const std::function<void()>& work, TModalResult result) {
    QObject pending;
    QTimer::singleShot(0, &pending, [&] {
        auto* dialog = qobject_cast<TForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        work();
        dialog->SetModalResult(result);
    });
    Execute({action});
}

QPoint TMainFormFixture::Middle(int cell) const {
    const TpvxBoard& board = form->Board;
    const TColRow at = CellToColRow(cell, board.Invert());
    return QPoint(2 * at.Col - 1, 2 * at.Row - 1) * board.FieldLen() / 2 + QPoint(1, 1) * board.NoteWidth();
}

void TMainFormFixture::Click(const char* square, int times) {
    while (times-- > 0)
        QTest::mouseClick(&form->Board, Qt::LeftButton, {}, Middle(ParseCellName(square)));
}

void TMainFormFixture::Play(const QString& moves) {
    for (const QString& move : moves.split(' ')) {
        QTest::mousePress(&form->Board, Qt::LeftButton, {}, Middle(ParseCellName(move.first(2).toStdString())));
        QTest::mouseRelease(&form->Board, Qt::LeftButton, {}, Middle(ParseCellName(move.last(2).toStdString())));
    }
}

void TMainFormFixture::AwaitHalfMoves(int count) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            form->Actions[actSettingThink].trigger();
            return form->Board.MadeCount() >= count;
        },
        Patience));
}

QStringList TMainFormFixture::Journal() {
    using enum THalfMoveField;
    TdmMoves& dm = form->dmMoves;
    const TControlsDisabled quiet(dm.tblMoves);
    const TBookmark current = dm.tblMoves.Bookmark();
    QStringList rows;
    for (dm.tblMoves.First(); !dm.tblMoves.Eof(); dm.tblMoves.Next()) {
        QString row = dm.tblMoves.FieldByName("MOVE_NUM")->AsString() + '.';
        for (const int color : {WhiteColor, BlackColor}) {
            QString text = dm.Field(Text, color).AsString();
            if (dm.Field(FromBook, color).AsBoolean() || dm.Field(Mark, color).AsString() != "0")
                text += '!' + dm.Field(Mark, color).AsString();
            row += ' ' + (dm.Field(Undone, color).AsBoolean() ? '(' + text + ')' : text);
        }
        rows << row.simplified();
    }
    dm.tblMoves.GotoBookmark(current);
    return rows;
}
