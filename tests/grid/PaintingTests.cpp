#include <QContextMenuEvent>
#include <QPainter>

#include "GridFixture.h"
#include "grid/painting/CellText.h"
#include "grid/painting/GridPictures.h"
#include "platform/ui/grid/BookmarkList.h"

namespace grid {
namespace {

// The smallest rectangle around the pixels of one colour, or of any other.
QRect Bounds(const QImage& image, const QRect& area, const QColor& color, bool others = false) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) == color.rgb()) != others)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(CellText, ASingleLineStandsByItsAlignmentAndIsShortenedToFit) {
    const QFont font;
    const QRect cell(10, 20, 100, 18);
    const auto line = [&](const QString& text, const TTextFormat& format) {
        return LayOutCellText(font, cell, text, format).at(0);
    };
    EXPECT_EQ(line("12", {.dx = 2, .dy = 1}).rect.topLeft(), QPoint(12, 21));
    EXPECT_EQ(line("12", {.alignment = taRightJustify}).rect.right(), cell.right() - 3);
    EXPECT_NEAR(line("12", {.alignment = taCenter}).rect.center().x(), cell.center().x(), 1);

    // Whatever the alignment, the room is the cell less DX: a right-aligned text does not give up its 3 pixels too.
    const QString longText(60, u'ж');
    const QString tenLetters = QString(10, u'ж') + "...";
    const QRect justRoom(0, 0, TextPixelWidth(font, tenLetters) + 2, 18);
    for (const TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        const TTextFormat format{.dx = 2, .alignment = alignment, .endEllipsis = true};
        EXPECT_EQ(LayOutCellText(font, justRoom, longText, format).at(0).text, tenLetters) << alignment;
    }
    const QString shortened = line(longText, {.dx = 2, .endEllipsis = true}).text;
    EXPECT_LE(TextPixelWidth(font, shortened), 98);
    EXPECT_GT(TextPixelWidth(font, "ж" + shortened), 98);
    EXPECT_EQ(ShortenText("12", font, 100), "12");
    EXPECT_EQ(ShortenText(longText, font, 1), "...");
}

TEST(CellText, WrappedLinesAreLaidOutAsABlock) {
    const QFont font;
    const int pitch = QFontMetrics(font).height();
    const int width = TextPixelWidth(font, "первое второ");
    const QString text = "первое второе\r\nи";
    EXPECT_EQ(WrappedTextSize(font, text, width).height(), 3 * pitch);
    EXPECT_EQ(WrappedTextSize(font, "", width).height(), pitch);

    const auto centred =
        LayOutCellText(font, {0, 0, width, 5 * pitch}, text, {.layout = TTextLayout::Center, .wordWrap = true});
    ASSERT_EQ(centred.size(), 3u);
    EXPECT_EQ(centred[0].rect.top(), pitch);
    const auto cut = LayOutCellText(font, {0, 0, width, 2 * pitch}, text, {.wordWrap = true, .endEllipsis = true});
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1].text, "второе...");
}

TEST(CellText, NothingIsDrawnOutsideTheCell) {
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPixmap picture(50, 50);
    picture.fill(Qt::red);
    const QRect cell(20, 20, 16, 10);
    QPainter painter(&image);
    DrawCellImage(painter, cell, picture, taCenter);
    DrawCellText(painter, cell, "WWWWWWWW", {.alignment = taCenter});
    DrawVerticalText(painter, cell, "WWWWWWWW", {.alignment = taCenter});
    EXPECT_EQ(Bounds(image, image.rect(), Qt::white, true), cell);
}

TEST(SortMark, TheMarkerKeepsToItsRoomBesideANumberAndANarrowTitleDropsItFirst) {
    for (const int number : {0, 2, 12})
        EXPECT_EQ(FitSortMark(number, 100).width, 16) << number;
    QImage image(60, 18, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawSortMark(painter, image.rect(), smDown, FitSortMark(2, 60), Qt::LeftToRight);
    painter.end();
    EXPECT_GE(Bounds(image, image.rect(), Qt::white, true).left(), 60 - 16);

    int width = 100;
    while (FitSortMark(2, width).marker)
        --width;
    const TSortMark narrow = FitSortMark(2, width);
    EXPECT_EQ(narrow.number, 2);
    EXPECT_GT(narrow.width, 2);
    EXPECT_LT(narrow.width, 16);
    EXPECT_EQ(FitSortMark(2, narrow.width + 3).width, 0);
}

class Painting : public TGridFixture {
protected:
    Painting() {
        UseColumns({"NAME", "YEAR", "FEE"});
        user.Open({400, 240});
    }

    QImage Shot() { return grid.viewport()->grab().toImage(); }
    QColor Background(int col, int row) { return Shot().pixelColor(grid.CellRect(col, row).topLeft() + QPoint(1, 1)); }
    // "#" for each highlighted cell of a raw row.
    QString Highlights(int row) {
        QString cells;
        for (int col = 1; col < grid.ColCount(); ++col)
            cells += Background(col, row) == clHighlight.ToQColor() ? u'#' : u'.';
        return cells;
    }
};

TEST_F(Painting, TheOptionsDecideWhatIsHighlighted) {
    const struct {
        TDBGridOptions options;
        TDataGridExtraOptions extra;
        const char *focused, *unfocused;
    } cases[] = {
        {{}, dghHighlightFocus, "#..", "..."},
        {{}, {}, "...", "..."},
        {dgAlwaysShowSelection, {}, "#..", "#.."},
        {dgRowSelect, dghHighlightFocus, "###", "..."},
        {{}, dghHighlightFocus | dghRowHighlight, "###", ".##"},
    };
    for (const auto& [options, extra, focused, unfocused] : cases) {
        grid.SetOptions(options | dgTitles | dgIndicator);
        grid.SetExtraOptions(extra);
        grid.setFocus();
        EXPECT_EQ(Highlights(1), focused);
        EXPECT_EQ(Highlights(2), "...");
        grid.clearFocus();
        EXPECT_EQ(Highlights(1), unfocused);
    }
}

TEST_F(Painting, SelectedRecordsAndColumnsShowInTheFixedCells) {
    Enable(dgMultiSelect);
    games.Last();
    grid.SelectedRows().SetCurrentRowSelected(true);
    games.First();
    EXPECT_EQ(Highlights(5), "###");
    EXPECT_EQ(Background(0, 5), SelectedFixedColor.ToQColor());
    EXPECT_EQ(Background(0, 4), clBtnFace.ToQColor());

    grid.Selection().Columns().Select(Column(1), false);
    EXPECT_EQ(Highlights(0), ".#.");
    EXPECT_EQ(Highlights(5), ".#.");
}

TEST_F(Painting, TheIndicatorTellsTheStatesApart) {
    QList<QImage> marks;
    const auto remember = [&] {
        const QImage mark = Shot().copy(grid.CellRect(0, 1));
        EXPECT_FALSE(marks.contains(mark)) << marks.size();
        marks.append(mark);
    };
    remember();
    games.Edit();
    remember();
    games.Insert();
    remember();
    games.Last();
    remember();
    games.First();
    grid.Interaction().searchText = "Ив";
    remember();
    const QRect prefix = Bounds(Shot(), grid.CellRect(1, 1), IncSearchBackground.ToQColor());
    EXPECT_NEAR(prefix.width(), TextPixelWidth(Column(0).Font()->ToQFont(), "Ив"), 1);
}

TEST_F(Painting, HandlersSeeEachRowsRecordAndHaveTheLastWord) {
    grid.OnGetCellParams = [&](TColumn&, TFont&, TColor& background, TGridDrawState) {
        if (Field("YEAR").AsInteger() == 1992)
            background = clRed;
    };
    Column(1).OnGetCellParams = [](TColumn&, bool, TColCellParams& params) {
        if (params.Text == "1992")
            params.Background = clGreen;
    };
    grid.OnDrawColumnCell = [](QPainter& painter, const QRect& rect, int dataCol, TColumn&, TGridDrawState) {
        if (dataCol == 2 && painter.brush().color() == clRed.ToQColor())
            painter.fillRect(rect, Qt::blue);
    };
    grid.OnGetBtnParams = [](TColumn&, TFont&, TColor& background, TColumnSortMarker&, bool) { background = clTeal; };
    EXPECT_EQ(Background(1, 3), clRed.ToQColor());
    EXPECT_EQ(Background(2, 3), clGreen.ToQColor());
    EXPECT_EQ(Background(3, 3), QColor(Qt::blue));
    EXPECT_EQ(Background(1, 4), clWindow.ToQColor());
    EXPECT_EQ(Background(1, 0), clTeal.ToQColor());

    grid.SetDefaultDrawing(false);
    EXPECT_TRUE(Bounds(Shot(), grid.CellRect(1, 3), clRed.ToQColor(), true).isNull());
}

TEST_F(Painting, LinesTakeTheColourOfTheirRegion) {
    const auto lineAfter = [&](int col, int row) {
        return TColor(Shot().pixelColor(grid.CellRect(col, row).topRight() + QPoint(1, 3)));
    };
    grid.SetFrozenCols(1);
    EXPECT_EQ(lineAfter(1, 0), clBlack);
    EXPECT_EQ(lineAfter(1, 2), clSilver);
    Enable(dghFrozen3D);
    EXPECT_EQ(lineAfter(1, 2), clBlack);
    grid.SetFlat(true);
    grid.SetColor(clSilver);
    EXPECT_EQ(lineAfter(1, 0), clGray);
    EXPECT_EQ(lineAfter(2, 2), clGray);
}

TEST_F(Painting, APressedTitleMovesItsText) {
    for (const int lines : {0, 2}) {
        grid.SetTitleLines(lines);
        const auto textStart = [&](int downTitle) {
            grid.Interaction().downTitle = downTitle;
            return Bounds(Shot(), grid.CellRect(1, 0).adjusted(1, 1, -1, -1), clBtnFace.ToQColor(), true).topLeft();
        };
        EXPECT_EQ(textStart(0) - textStart(-1), lines == 0 ? QPoint(1, 1) : QPoint(2, 2));
    }
}

TEST_F(Painting, ABandCutOffAtAnEdgeKeepsClearOfIt) {
    for (const int col : {0, 1, 2}) {
        Column(col).Title().SetCaption(QString("Партия|%1").arg(col));
        Column(col).SetWidth(150);
    }
    grid.SetUseMultiTitle(true);
    grid.SetColor(clTeal);
    // How far the band's frame keeps from the titles' ends, by the lit top edge that ends in the shaded corner.
    const auto bandTop = [&] {
        const int start = grid.ColAxis().FixedExtent();
        const QRect lit = Bounds(Shot(), {start, 0, grid.ClientWidth() - start, 1}, clBtnHighlight.ToQColor());
        return std::pair{lit.left() - start, grid.ClientWidth() - 2 - lit.right()};
    };
    grid.window()->resize(500, 240);
    EXPECT_EQ(bandTop(), std::pair(0, grid.ClientWidth() - 1 - grid.CellRect(3, 0).right()));
    grid.window()->resize(300, 240);
    EXPECT_EQ(bandTop(), std::pair(0, 2));
    grid.SetLeftCol(2);
    EXPECT_EQ(bandTop(), std::pair(2, 2));
}

TEST_F(Painting, FootersStayInViewInAGridTooLowForThem) {
    grid.SetFooterRowCount(2);
    Column(0).Footers().Add();
    Column(0).Footer().SetColor(clRed);
    grid.resize(400, 3 * grid.DefaultRowHeight() + 10);
    const QImage shot = Shot();
    const QRect lastFooter = Bounds(shot, shot.rect(), clRed.ToQColor());
    EXPECT_EQ(lastFooter.height(), grid.DefaultRowHeight());
    EXPECT_EQ(lastFooter.bottom(), grid.ClientHeight() - 2);
}

TEST_F(Painting, AColumnsMenuComesBeforeTheGrids) {
    TPopupMenu gridMenu;
    TPopupMenu columnMenu;
    gridMenu.addAction("a");
    columnMenu.addAction("b");
    grid.SetPopupMenu(&gridMenu);
    Column(1).SetPopupMenu(&columnMenu);
    const auto menuAt = [&](int col, int row) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, user.Middle(col, row), {});
        QApplication::sendEvent(grid.viewport(), &event);
        QWidget* menu = QApplication::activePopupWidget();
        if (menu)
            menu->close();
        return menu;
    };
    EXPECT_EQ(menuAt(2, 1), &columnMenu);
    EXPECT_EQ(columnMenu.PopupComponent(), &grid);
    EXPECT_EQ(menuAt(2, 0), &gridMenu);
    EXPECT_EQ(menuAt(1, 1), &gridMenu);
    grid.OnContextPopup = [](QPoint, bool& handled) { handled = true; };
    EXPECT_EQ(menuAt(2, 1), nullptr);
}

}  // namespace
}  // namespace grid
