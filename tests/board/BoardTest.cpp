#include <gmock/gmock.h>

#include <QLabel>
#include <QListWidget>
#include <QMetaProperty>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "board/ChoiceMoveFrm.h"
#include "board/GameFixture.h"
#include "board/pvxRus.h"
#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/grid/StringGrid.h"
#include "support/MessageBoxes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString InitialSquares = "33333333333300000000111111111111";

class Board : public testing::Test {
protected:
    Board() {
        window.resize(600, 500);
        board.SetDrawDelay(0);
        board.SetUndoDelay(0);
        QObject::connect(
            &board, &TpvxBoard::OnSaveMove,
            [this](const QString& move, const QString& position, int number, int color, bool prev, bool next) {
                events << QString("%1 %2 %3 %4 %5%6")
                              .arg(move, position)
                              .arg(number)
                              .arg(color)
                              .arg(int{prev})
                              .arg(int{next});
            });
        QObject::connect(&board, &TpvxBoard::OnBoardChange, [this](const QString& squares, bool hitMove) {
            events << squares + (hitMove ? " hit" : " plain");
        });
    }

    QPoint Corner(const char* square) const {
        const TColRow at = CellToColRow(ParseCellName(square), board.Invert());
        return QPoint(at.Col - 1, at.Row - 1) * board.FieldLen() + QPoint(board.NoteWidth(), board.NoteWidth());
    }

    QPoint Centre(const char* square) const { return Corner(square) + QPoint(board.FieldLen(), board.FieldLen()) / 2; }

    void MoveMouse(QPoint point, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent event(QEvent::MouseMove, point, board.mapToGlobal(point), Qt::NoButton, buttons, {});
        QApplication::sendEvent(&board, &event);
    }

    void Drag(const char* from, const char* to) {
        QTest::mousePress(&board, Qt::LeftButton, {}, Centre(from));
        QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre(to));
    }

    QColor Pixel(QPoint point) { return board.grab().toImage().pixelColor(point); }

    QStringList events;
    QWidget window;
    TpvxBoard board{&window};
};

TEST_F(Board, TellsItsOwnerOfEachMoveAndAsksBeforeTheComputers) {
    board.SetInvert(true);
    board.OnSearchPosition = [this](int count, const QString& start, const QStringList& list, int& number) {
        events << QString("search %1 %2").arg(count).arg(start);
        number = static_cast<int>(list.indexOf("333333333303003001001011111111111")) + 1;
    };
    Drag("c3", "d4");
    ASSERT_TRUE(QTest::qWaitFor([this] { return board.MoveNumber() == 2; }));
    EXPECT_THAT(
        std::exchange(events, {}),
        ElementsAre("c3-d4 " + InitialSquares + "1 1 1 00", "33333333333300000100101111111111 plain",
                    "search 7 333333333333000001001011111111112", "f6-e5 333333333333000001001011111111112 1 2 00",
                    "33333333330300300100101111111111 plain"));

    board.SetGameMode(TGameMode::HumanHuman);
    Drag("d4", "f6");
    board.MovePrev();
    board.MoveNext();
    const QString capture = "d4:f6 333333333303003001001011111111111 2 1 ";
    const QString afterCapture = "33333333331300000000101111111111 hit";
    EXPECT_THAT(events, ElementsAre(capture + "00", afterCapture, capture + "10",
                                    "33333333330300300100101111111111 plain", capture + "01", afterCapture));
    EXPECT_EQ(board.CountPieces(), (TPieceCounts{12, 0, 11, 0}));
    EXPECT_EQ(board.GetStartPositionText(), "");
}

TEST_F(Board, PlaysItselfToTheEndOfTheGame) {
    int gamesOver = 0;
    QObject::connect(&board, &TpvxBoard::OnGameOver, [&] { ++gamesOver; });
    // Two white kings against a man.
    board.LoadGame("", "000300000000000000000000000002201");
    board.SetGameMode(TGameMode::ComputerComputer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gamesOver > 0; }, 120'000));
    EXPECT_EQ(board.BoardMode(), TBoardMode::Stopped);
    EXPECT_EQ(board.SideToMove(), TSide::Black);
}

TEST_F(Board, CanBeDestroyedWhileItThinksOrWithAnAnswerOnItsWay) {
    for (const bool answered : {false, true}) {
        auto doomed = std::make_unique<TpvxBoard>();
        doomed->SetTimeOnMove(120);
        doomed->SetGameMode(TGameMode::HumanBlack);
        doomed->Play(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return doomed->Thinking(); }));
        if (answered) {
            doomed->MoveNow();
        }
        QObject::connect(doomed.get(), &TpvxBoard::OnSaveMove, [] { ADD_FAILURE(); });
        doomed.reset();
        QApplication::processEvents();
    }
}

TEST_F(Board, AHandlersFailureIsShownOnceAndTheGameGoesOn) {
    TMessageBoxes boxes;
    QObject::connect(&board, &TpvxBoard::OnSaveMove, [] { throw Exception("no database"); });
    board.LoadGame(" 1. c3-d4 f6-e5  ", "");
    QApplication::processEvents();
    EXPECT_THAT(boxes.Take(), ElementsAre("no database"));
    EXPECT_EQ(board.History().size(), 2U);
}

TEST_F(Board, TheChoiceDialogListsEveryMatchWithTheFirstSelected) {
    board.LoadGame("", QString::fromStdString(TwinCaptures));
    for (const TModalResult answer : {mrCancel, mrOk}) {
        QTimer::singleShot(0, [answer] {
            QApplication::processEvents();
            auto* form = qobject_cast<TChoiceMoveForm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(form);
            EXPECT_EQ(form->ListBox->count(), 2);
            EXPECT_EQ(form->ListBox->currentRow(), 0);
            EXPECT_EQ(form->ListBox->item(1)->text(), "e5:h2");
            form->ListBox->setCurrentRow(1);
            form->SetModalResult(answer);
        });
        Drag("e5", "h2");
        EXPECT_EQ(board.MadeCount(), answer == mrOk ? 1 : 0);
    }
    EXPECT_EQ(board.CurrentMove().Captured().size(), 1U);
}

TEST_F(Board, TheChoiceDialogShowsEveryPathAndBothButtonsWhole) {
    board.LoadGame("", QString::fromStdString(TwinCaptures));
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        QApplication::processEvents();
        auto* form = qobject_cast<TChoiceMoveForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), "Выбор хода");
        auto* label = form->findChild<QLabel*>("Label1");
        auto* ok = form->findChild<QPushButton*>("BitBtn1");
        auto* cancel = form->findChild<QPushButton*>("BitBtn2");
        ASSERT_TRUE(label && ok && cancel);
        EXPECT_EQ(label->text(), "Выберите ход:");
        EXPECT_TRUE(label->font().bold() && label->font().underline());
        EXPECT_EQ(form->DefaultButton(), ok);
        EXPECT_EQ(form->CancelButton(), cancel);

        // Top to bottom: the label, the list, the line, the buttons side by side; none covers another.
        QFrame* line = nullptr;
        for (QFrame* frame : form->findChildren<QFrame*>()) {
            if (frame->frameShape() == QFrame::HLine) {
                line = frame;
            }
        }
        ASSERT_TRUE(line);
        const auto place = [form](const QWidget* part) { return QRect(part->mapTo(form, QPoint()), part->size()); };
        const QList<const QWidget*> parts = {label, form->ListBox, line, ok, cancel};
        for (const QWidget* part : parts) {
            EXPECT_TRUE(part->isVisible() && form->rect().contains(place(part))) << part->objectName().toStdString();
            EXPECT_GE(part->width(), part->minimumSizeHint().width()) << part->objectName().toStdString();
            EXPECT_GE(part->height(), part->minimumSizeHint().height()) << part->objectName().toStdString();
            for (const QWidget* other : parts) {
                EXPECT_TRUE(part == other || !place(part).intersects(place(other)))
                    << part->objectName().toStdString() << " " << other->objectName().toStdString();
            }
        }
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_LT(place(label).bottom(), place(form->ListBox).top());
        EXPECT_LT(place(form->ListBox).bottom(), place(line).top());
        EXPECT_LT(place(line).bottom(), place(ok).top());
        EXPECT_LT(place(ok).right(), place(cancel).left());
        for (QPushButton* button : {ok, cancel}) {
            EXPECT_GE(button->width(), button->sizeHint().width());
            EXPECT_FALSE(button->text().isEmpty());
        }

        const QRect view = form->ListBox->viewport()->rect();
        const QFontMetrics metrics = form->ListBox->fontMetrics();
        ASSERT_EQ(form->ListBox->count(), 2);
        for (int row = 0; row < 2; ++row) {
            const QListWidgetItem* item = form->ListBox->item(row);
            const QRect shown = form->ListBox->visualItemRect(item);
            EXPECT_TRUE(view.contains(shown)) << row;
            EXPECT_GE(shown.width(), metrics.horizontalAdvance(item->text())) << row;
        }
        EXPECT_EQ(form->ListBox->item(0)->text(), "e5:c3:a5:c7:h2");
        seen = true;
        form->SetModalResult(mrCancel);
    });
    Drag("e5", "h2");
    EXPECT_TRUE(seen);
    EXPECT_EQ(board.MadeCount(), 0);
}

TEST_F(Board, RefusesAMalformedStartAndKeepsItsGame) {
    Drag("c3", "d4");
    const QString position = board.GetPositionText();
    events.clear();
    for (const QString& start : QStringList{InitialSquares, InitialSquares + "3", "x" + InitialSquares, "1"}) {
        EXPECT_THROW(board.LoadGame(" 1. a3-b4  ", start), EConvertError);
    }
    EXPECT_EQ(board.LoadGameFromFile("no such file.pvx", 1), std::nullopt);
    EXPECT_EQ(board.GetPositionText(), position);
    EXPECT_THAT(events, IsEmpty());

    EXPECT_EQ(board.LoadGame(" 1. a3-b4 b6-b5  ", ""), (TLoadStop{1, TSide::Black, "b6-b5"}));
    EXPECT_EQ(board.GetStartPositionText(), InitialSquares + "1");
    EXPECT_EQ(board.History().size(), 1U);
}

TEST_F(Board, LoadsAGameOfAFileByItsNumber) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("партии.pvx");
    ReplaceFile(file,
                "[Event: 1]\r\n 1. c3-d4   \r\n"
                "[Event: 2]\r\n[W: KC1  B: B8]\r\n\r\n 1.  ...  b8-a7   2. c1-h6 a7-b6  \r\n 3. h6-c1   \r\n");
    EXPECT_EQ(board.LoadGameFromFile(file, 2), std::nullopt);
    EXPECT_EQ(board.GetStartPositionText(), "300000000000000000000000000002002");
    EXPECT_EQ(board.GetPositionText(), board.GetStartPositionText());
    EXPECT_EQ(board.History().size(), 5U);
}

TEST_F(Board, FillsTheAnalysisGridWhilePondering) {
    TStringGrid grid;
    board.FillAnalysisGrid(nullptr);
    board.SetHashSize(0x10000);
    board.Play(true);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        board.FillAnalysisGrid(&grid);
        return grid.Cell(3, 7).toInt() > 0;
    }));
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.RowCount(), 8);
    EXPECT_EQ(grid.Cell(2, 0), "Оцен.");
    EXPECT_EQ(grid.Cell(0, 1), "a3-b4");
    EXPECT_EQ(grid.Cell(1, 1).at(1), '6');
}

TEST_F(Board, TheCursorShowsWhatAClickWouldDo) {
    const auto special = [this] { return board.cursor().shape() == Qt::BitmapCursor; };
    const auto shows = [this](const char* picture) {
        const QCursor expected = SvgCursor(QString(":/board/cursors/%1.svg").arg(picture));
        return board.cursor().pixmap().toImage() == expected.pixmap().toImage();
    };
    MoveMouse(Centre("c3"));
    EXPECT_TRUE(shows("cross")) << "over a piece that can move";
    QTest::mousePress(&board, Qt::LeftButton, {}, Centre("c3"));
    EXPECT_TRUE(shows("hand")) << "the piece is taken";
    QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre("c3"));
    QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre("a1"));
    MoveMouse(Centre("d4"));
    ASSERT_FALSE(special()) << "over an empty square";

    MoveMouse(Centre("c3"));
    EXPECT_TRUE(special());
    board.SetStabCursor(true);
    EXPECT_FALSE(special());
    Drag("c3", "c3");
    EXPECT_TRUE(shows("hand"));
    Drag("d4", "d4");
    EXPECT_TRUE(shows("think")) << "the computer thinks";
    board.SetDisplayThink(false);
    EXPECT_FALSE(special());
}

TEST_F(Board, TheGripDragsTheBoardButNotOutOfReach) {
    const QPoint grip(255, 255);
    QTest::mousePress(&board, Qt::LeftButton, {}, grip);
    MoveMouse(grip + QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(board.pos(), QPoint(40, 30));
    MoveMouse({5000, -5000}, Qt::LeftButton);
    EXPECT_EQ(board.pos() + grip, QPoint(599, 0));
    QTest::mouseRelease(&board, Qt::LeftButton, {}, grip);

    board.move(0, 0);
    board.SetShowSizeGrip(false);
    QTest::mousePress(&board, Qt::LeftButton, {}, grip);
    MoveMouse(grip + QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(board.pos(), QPoint(0, 0));
}

TEST_F(Board, PublishedPropertiesSurviveBeingWrittenBackAndThePicturesSetTheSize) {
    EXPECT_EQ(board.size(), QSize(281, 281));
    TImageList* images = CreateBoardImages(TPieceStyle::Top, 40, window);
    ASSERT_TRUE(FindProperty(board, u"ImageList").write(&board, QVariant::fromValue(images)));
    board.SetFieldLen(16);
    EXPECT_EQ(board.FieldLen(), 40);
    EXPECT_EQ(board.size(), QSize(361, 361));

    board.SetNoteWidth(25);
    const QMetaObject& meta = TpvxBoard::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QVariant value = property.read(&board);
        EXPECT_TRUE(value.value<TFont*>() || property.write(&board, value)) << property.name();
        EXPECT_EQ(property.read(&board), value) << property.name();
    }
    EXPECT_EQ(board.NoteWidth(), 25);

    delete images;
    board.grab();
}

TEST_F(Board, DrawsDiscsWithoutPicturesAndReportsEachDarkSquare) {
    board.LoadGame("", "400000000000000000000000000012001");
    board.SetWhiteDamColor(clRed);
    board.SetBlackDamColor(clBlue);
    board.SetBlackFieldColor(clGreen);
    board.SetRectColor(clNavy);
    const struct {
        QPoint point;
        TColor color;
    } cases[] = {
        {Centre("a1"), clRed},
        {Centre("c1"), clBlue},
        {Corner("c1") + QPoint(15, 1), clGreen},
        {Corner("c1") + QPoint(15, 4), clRed},
        {Corner("c1") + QPoint(15, 9), clRed},
        {Corner("c1") + QPoint(15, 11), clBlue},
        {Centre("b8"), clRed},
        {Corner("b8") + QPoint(15, 5), clBlue},
        {Centre("d4"), clGreen},
        {{20, 20}, clSilver},
        {{18, 100}, clNavy},
        {{262, 100}, clNavy},
        {{248, 259}, clBtnHighlight},
        {{259, 249}, clBtnShadow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pixel(c.point).rgb(), c.color.ToQColor().rgb()) << c.point.x() << ", " << c.point.y();
    }
    board.SetInvert(true);
    EXPECT_EQ(Pixel({245, 35}), clRed.ToQColor());

    int drawn = 0;
    QObject::connect(&board, &TpvxBoard::OnDrawBoard, &board, [&] { ++drawn; });
    board.grab();
    EXPECT_EQ(std::exchange(drawn, 0), 32);
    board.EmptyBoard();
    EXPECT_EQ(drawn, 3);
}

TEST_F(Board, LabelsTheFilesAboveAndBelowAndTheRanksOnBothSides) {
    // As the program has them: bold letters of 11 pixels in a light orange on the brown margin.
    const QColor margin(0x80, 0x40, 0x00);
    const QColor letters(0xFF, 0xC1, 0x84);
    board.SetColor(TColor(margin));
    board.SetFont(TFont("Bookman Old Style", -11, fsBold, TColor(letters), RUSSIAN_CHARSET));
    QFont font("Bookman Old Style");
    font.setPixelSize(11);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The label as it must look at that place, on the margin's colour. Letters and digits have nothing below the line,
    // where the bottom margin ends in the bevel.
    const auto label = [&](QChar text, QPoint topLeft) {
        QImage expected(board.size(), QImage::Format_RGB32);
        expected.fill(margin);
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(letters);
        painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
        painter.end();
        return expected.copy({topLeft, QSize(metrics.horizontalAdvance(text), metrics.ascent())});
    };
    const int note = board.NoteWidth();
    const int field = board.FieldLen();
    const int farMargin = board.width() - note;
    for (const bool invert : {false, true}) {
        board.SetInvert(invert);
        const QImage shown = board.grab().toImage();
        const auto at = [&](QChar text, QPoint topLeft) {
            return shown.copy({topLeft, QSize(metrics.horizontalAdvance(text), metrics.ascent())});
        };
        for (int i = 0; i < 8; ++i) {
            const int middle = i * field + note + field / 2;
            const QChar file(invert ? 'H' - i : 'A' + i);
            const QChar rank(invert ? '1' + i : '8' - i);
            const QPoint above(middle - metrics.horizontalAdvance(file) / 2, (note - metrics.height()) / 2);
            const QPoint below(above.x(), note / 6 + farMargin);
            const QPoint left((note - metrics.horizontalAdvance(rank)) / 2, middle - metrics.height() / 2);
            const QPoint right(left.x() + farMargin, left.y());
            EXPECT_EQ(at(file, above), label(file, above)) << invert << " above " << i;
            EXPECT_EQ(at(file, below), label(file, below)) << invert << " below " << i;
            EXPECT_EQ(at(rank, left), label(rank, left)) << invert << " left " << i;
            EXPECT_EQ(at(rank, right), label(rank, right)) << invert << " right " << i;
        }
    }
}

TEST_F(Board, FieldColoursReplaceTheSquarePicturesOnly) {
    board.SetBlackFieldColor(clGreen);
    board.SetWhiteDamColor(clRed);
    for (const TPieceStyle style : {TPieceStyle::Side, TPieceStyle::Top, TPieceStyle::Classic}) {
        board.SetImageList(CreateBoardImages(style, 50, window));
        board.SetUseColorField(false);
        EXPECT_NE(Pixel(Centre("d4")), clGreen.ToQColor());
        const QColor whiteMan = Pixel(Centre("c3"));
        EXPECT_GT(whiteMan.lightness(), Pixel(Centre("d6")).lightness());
        board.SetUseColorField(true);
        EXPECT_EQ(Pixel(Corner("c3")), clGreen.ToQColor());
        EXPECT_EQ(Pixel(Centre("c3")), whiteMan);
    }
}

TEST(Panel, BevelsInsetTheClientAreaAndLoweredSwapsTheirColours) {
    TPVXCustomPanel panel;
    panel.SetHighLightColor(clRed);
    panel.SetShadowColor(clBlue);
    panel.SetColor(clGreen);
    panel.SetBevelInner(bvLowered);
    EXPECT_EQ(panel.contentsRect(), QRect(2, 2, 181, 37));
    panel.SetBorderWidth(1);
    EXPECT_EQ(panel.contentsRect(), QRect(3, 3, 179, 35));

    const QImage image = panel.grab().toImage();
    const auto row = [&](std::initializer_list<int> columns) {
        std::vector<TColor> colors;
        for (const int x : columns) {
            colors.emplace_back(image.pixelColor(x, 20));
        }
        return colors;
    };
    EXPECT_THAT(row({0, 1, 2, 3}), ElementsAre(clRed, clGreen, clBlue, clGreen));
    EXPECT_THAT(row({184, 183, 182, 181}), ElementsAre(clBlue, clGreen, clRed, clGreen));
}

}  // namespace
