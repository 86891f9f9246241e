#include <tuple>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "kit/utils/KitCursors.h"
#include "kit/utils/KitDrawing.h"

namespace kit {
namespace {

QImage Filled(QSize size, Qt::GlobalColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The smallest rectangle around the pixels that are not white.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink |= image.pixelColor(x, y) == Qt::white ? QRect() : QRect(x, y, 1, 1);
    }
    return ink;
}

TEST(KitDrawing, LeavesOutTheTransparentColour) {
    QImage bitmap = Filled({2, 2}, Qt::red);
    bitmap.setPixelColor(0, 1, Qt::blue);
    const struct {
        TColor transparent;
        QColor top, bottom;
    } cases[] = {{clNone, Qt::red, Qt::blue}, {clDefault, Qt::red, Qt::white}, {clRed, Qt::white, Qt::blue}};
    for (const auto& [transparent, top, bottom] : cases) {
        QImage canvas = Filled({4, 4}, Qt::white);
        QPainter painter(&canvas);
        DrawTransparentBitmap(painter, {1, 1}, QPixmap::fromImage(bitmap), transparent);
        EXPECT_EQ(canvas.pixelColor(1, 1), top);
        EXPECT_EQ(canvas.pixelColor(1, 2), bottom);
    }
}

TEST(KitDrawing, DisabledGlyphIsAShadowOverAHighlight) {
    QImage glyph = Filled({4, 4}, Qt::white);
    glyph.setPixelColor(1, 1, Qt::black);
    const QImage result = CreateDisabledBitmapEx(QPixmap::fromImage(glyph), clWhite, clRed, clBlue).toImage();
    EXPECT_EQ(result.pixelColor(1, 1), Qt::blue);
    EXPECT_EQ(result.pixelColor(2, 2), Qt::red);
    EXPECT_EQ(Ink(result), QRect(1, 1, 2, 2));
}

TEST(KitDrawing, ParentImageHoldsOnlyTheSiblingsBeneath) {
    QWidget parent;
    parent.setPalette(QPalette(Qt::white, Qt::white));
    const auto child = [&](QRect geometry, Qt::GlobalColor color) {
        auto* widget = new QWidget(&parent);
        widget->setGeometry(geometry);
        widget->setPalette(QPalette(color, color));
        widget->setAutoFillBackground(true);
        return widget;
    };
    child({15, 16, 20, 20}, Qt::red);
    child({0, 0, 40, 40}, Qt::green)->hide();
    const QWidget* control = child({10, 10, 10, 10}, Qt::black);
    child({0, 0, 40, 40}, Qt::blue);
    parent.show();

    QImage canvas = Filled({10, 10}, Qt::yellow);
    QPainter painter(&canvas);
    CopyParentImage(*control, painter);
    EXPECT_EQ(Ink(canvas), QRect(5, 6, 5, 4));
    EXPECT_EQ(canvas.pixelColor(9, 9), Qt::red);
}

TEST(KitDrawing, CellTextIsAlignedAndStaysInItsCell) {
    const QRect cell(10, 10, 100, 60);
    const auto ink = [&](const QString& text, TAlignment alignment, TVertAlignment vertical, bool wrap = false) {
        QImage canvas = Filled({130, 90}, Qt::white);
        QPainter painter(&canvas);
        DrawCellTextEx(painter, cell, text, alignment, vertical, wrap);
        return Ink(canvas);
    };
    const int spare = cell.height() - QFontMetrics(QFont()).height();
    const QRect topLeft = ink("H", taLeftJustify, vaTopJustify);
    const QRect bottomRight = ink("H", taRightJustify, vaBottomJustify);
    const QRect middle = ink("H", taCenter, vaCenter);
    EXPECT_NEAR(topLeft.left(), cell.left() + 3, 1);
    EXPECT_NEAR(bottomRight.right(), cell.right() - 4, 1);
    EXPECT_NEAR(middle.center().x(), cell.center().x(), 1);
    EXPECT_EQ(bottomRight.top() - topLeft.top(), spare - 2);
    EXPECT_EQ(middle.top() - topLeft.top(), spare / 2 - 2);

    const QString words = QString("HH ").repeated(60);
    EXPECT_EQ(ink(words, taCenter, vaTopJustify).height(), topLeft.height());
    const QRect wrapped = ink(words, taLeftJustify, vaTopJustify, true);
    EXPECT_GT(wrapped.height(), 2 * topLeft.height());
    EXPECT_TRUE(cell.contains(wrapped));
}

TEST(KitDrawing, MinimizeTextCutsNoMoreThanItMust) {
    const QFontMetrics metrics{QFont()};
    const QString text = "Русские шашки";
    EXPECT_EQ(MinimizeText(text, metrics, metrics.horizontalAdvance(text)), text);
    EXPECT_EQ(MinimizeText(text, metrics, metrics.horizontalAdvance("Русск...")), "Русск...");
    EXPECT_EQ(MinimizeText(text, metrics, 0), "Р...");
}

// A posted event that says which one it is.
class TTaggedEvent : public QEvent {
public:
    TTaggedEvent(Type type, char tag) : QEvent(type), Tag(tag) {}
    TTaggedEvent* clone() const override { return new TTaggedEvent(*this); }

    char Tag;
};

// Notes the tags of the events it receives.
class TTagReceiver : public QObject {
public:
    QString Received;

protected:
    bool event(QEvent* event) override {
        if (const auto* tagged = dynamic_cast<TTaggedEvent*>(event))
            Received += tagged->Tag;
        return QObject::event(event);
    }
};

TEST(KitDrawing, KillMessageDropsOnlyTheFirstWaitingEventOfItsType) {
    const auto move = QEvent::Type(QEvent::User + 1);
    const auto other = QEvent::Type(QEvent::User + 2);
    TTagReceiver receiver;
    TTagReceiver bystander;
    for (const auto& [target, type, tag] : {std::tuple{&receiver, move, 'a'},
                                            {&receiver, other, 'x'},
                                            {&bystander, move, 'p'},
                                            {&receiver, move, 'b'},
                                            {&receiver, move, 'c'}})
        QCoreApplication::postEvent(target, new TTaggedEvent(type, tag));
    KillMessage(receiver, move);
    KillMessage(receiver, QEvent::Quit);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(receiver.Received, "xbc");
    EXPECT_EQ(bystander.Received, "p");

    KillMessage(receiver, move);
    QCoreApplication::postEvent(&receiver, new TTaggedEvent(move, 'd'));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(receiver.Received, "xbcd");
}

TEST(KitCursors, BothPicturesAreThereAndCoverTheirHotSpots) {
    for (const TKitCursor number : {crHand, crDrag}) {
        const QCursor cursor = KitCursor(number);
        EXPECT_GT(cursor.pixmap().toImage().pixelColor(cursor.hotSpot()).alpha(), 128) << number;
    }
}

}  // namespace
}  // namespace kit
