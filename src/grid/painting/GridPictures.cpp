#include "grid/painting/GridPictures.h"

#include <QPainter>
#include <QStyle>

#include "grid/painting/CellText.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/grid/GridPainting.h"

namespace grid {

namespace {

constexpr QSize MarkerSize(10, 10);
constexpr int MarkerRoom = 14;
constexpr int MarkGap = 2;
constexpr int TitlePadding = 4;

QFont SortNumberFont() {
    QFont font("Arial");
    font.setPixelSize(MarkerSize.height() - 1);
    return font;
}

int NumberWidth(int number) {
    return number > 0 ? TextPixelWidth(SortNumberFont(), QString::number(number)) : 0;
}

}  // namespace

TSortMark FitSortMark(int number, int titleWidth) {
    const int numberRoom = MarkGap + NumberWidth(number);
    // The marker's room holds a number beside it too.
    if (MarkerRoom + numberRoom <= titleWidth - TitlePadding)
        return {true, number, MarkerRoom + MarkGap};
    if (numberRoom <= titleWidth - TitlePadding)
        return {false, number, numberRoom};
    return {};
}

void DrawSortMark(QPainter& painter, const QRect& rect, TColumnSortMarker marker, const TSortMark& mark,
                  Qt::LayoutDirection direction) {
    const int numberWidth = NumberWidth(mark.number);
    // Beside a marker the number goes right to the edge, so that both keep to the marker's room.
    const int gap = mark.marker && mark.number > 0 ? 0 : MarkGap;
    const QRect number(rect.right() + 1 - gap - numberWidth, rect.top(), numberWidth, rect.height());
    if (mark.marker) {
        const QRect place(number.left() - MarkerSize.width() - 1, rect.top(), MarkerSize.width(), rect.height());
        const QString file = marker == smDown ? ":/grid/sort-down.svg" : ":/grid/sort-up.svg";
        DrawCellImage(painter, QStyle::visualRect(direction, rect, place),
                      SvgPixmap(file, MarkerSize, painter.device()->devicePixelRatioF()), taLeftJustify);
    }
    if (mark.number > 0) {
        painter.setFont(SortNumberFont());
        painter.drawText(QStyle::visualRect(direction, rect, number), int(Qt::AlignCenter) | Qt::TextDontClip,
                         QString::number(mark.number));
    }
}

std::optional<TRecordMark> RecordMarkFor(TDataSetState state, bool selected, bool searching) {
    switch (state) {
    case dsBrowse:
        return selected ? TRecordMark::SelectedArrow : searching ? TRecordMark::SearchArrow : TRecordMark::Arrow;
    case dsEdit:
        return TRecordMark::Edit;
    case dsInsert:
        return TRecordMark::Insert;
    default:
        return std::nullopt;
    }
}

void DrawRecordMark(QPainter& painter, QPoint topLeft, TRecordMark mark, TColor color, bool rightToLeft) {
    if (mark == TRecordMark::SearchArrow) {
        // White alone would be lost on yellow.
        painter.fillRect(QRect(topLeft, IndicatorSize).adjusted(-1, -1, 1, 1), IncSearchBackground.ToQColor());
        for (const int shift : {-1, 1})
            DrawIndicator(painter, topLeft + QPoint(shift, 0), TIndicator::Arrow, Qt::black, rightToLeft);
        color = clWhite;
    }
    const TIndicator shape = mark == TRecordMark::Edit     ? TIndicator::Edit
                             : mark == TRecordMark::Insert ? TIndicator::Insert
                                                           : TIndicator::Arrow;
    DrawIndicator(painter, topLeft, shape, color.ToQColor(), rightToLeft);
}

void DrawCellFrame(QPainter& painter, const QRect& rect, bool sunken, bool flat, bool rightToLeft) {
    const auto side = [&](bool left) { return QRect(left ? rect.left() : rect.right(), rect.top(), 1, rect.height()); };
    const QColor lit = (sunken ? clBtnShadow : clBtnHighlight).ToQColor();
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, lit);
    painter.fillRect(side(!rightToLeft), lit);
    if (flat)
        return;
    const QColor shaded = (sunken ? clBtnHighlight : clBtnShadow).ToQColor();
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, shaded);
    painter.fillRect(side(rightToLeft), shaded);
}

}  // namespace grid
