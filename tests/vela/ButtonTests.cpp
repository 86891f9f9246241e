#include <gmock/gmock.h>

#include <QDesktopServices>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/core/Files.h"
#include "support/User.h"
#include "vela/VeHelp.h"
#include "vela/VeUtils.h"
#include "vela/VelaBtns.h"

namespace {

using namespace vela;
using testing::ElementsAre;

class TBrowser : public QObject {
    Q_OBJECT

public:
    TBrowser() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~TBrowser() override { QDesktopServices::unsetUrlHandler("file"); }
    Q_INVOKABLE void Open(const QUrl& url) { topics += url.fileName() + '#' + url.fragment(); }

    QStringList topics;
};

// Squares of 16 pixels, with a transparent corner.
QPixmap Strip(const QList<QColor>& colors) {
    QImage image(16 * colors.size(), 16, QImage::Format_RGB32);
    for (int i = 0; i < colors.size(); ++i)
        QPainter(&image).fillRect(16 * i, 0, 16, 16, colors[i]);
    image.setPixelColor(0, 15, Qt::magenta);
    return QPixmap::fromImage(image);
}

QRect BoundsOf(QWidget& widget, const QColor& color) {
    const QImage image = widget.grab().toImage();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            bounds |= image.pixel(x, y) == color.rgb() ? QRect(x, y, 1, 1) : QRect();
    }
    return bounds;
}

class BitBtn : public testing::Test {
protected:
    BitBtn() {
        form.resize(300, 200);
        other.move(150, 0);
        button.move(20, 40);
        user::Open(form);
        user::Move(form, QPoint(290, 190));
    }
    TColor Pixel(int x, int y) { return TColor(button.grab().toImage().pixelColor(x, y)); }
    static TColor Rgb(TColor color) { return TColor(color.ToQColor()); }

    TForm form;
    TvelaSound sound{&form};
    TvelaBitBtn other{&form};
    TvelaBitBtn button{&form};
    QSignalSpy clicks{&button, &TvelaBitBtn::OnClick};
};

TEST_F(BitBtn, AKindBringsItsPropertiesAndEndsWhenOneIsChanged) {
    const int results[] = {0, 1, 2, 0, 6, 7, 0, 3, 4, 5, 8};
    for (int kind = bkOK; kind <= bkAll; ++kind) {
        button.SetKind(TBitBtnKind(kind));
        EXPECT_EQ(button.Kind(), kind);
        EXPECT_EQ(button.ModalResult(), results[kind]);
        EXPECT_EQ(form.DefaultButton() == &button, kind == bkOK || kind == bkYes);
        EXPECT_EQ(form.CancelButton() == &button, kind == bkCancel || kind == bkNo);
        EXPECT_EQ(button.NumGlyphs(), 2);
        EXPECT_FALSE(button.Glyph().toImage().allGray()) << kind;
    }
    const std::function<void()> changes[] = {[&] { button.SetDefault(false); }, [&] { button.SetCancel(true); },
                                             [&] { button.SetModalResult(mrNo); },
                                             [&] { button.SetGlyph(Strip({Qt::red})); }};
    for (const auto& change : changes) {
        button.SetKind(bkOK);
        EXPECT_EQ(button.Kind(), bkOK);
        change();
        EXPECT_EQ(button.Kind(), bkCustom);
    }
    button.SetKind(bkAbort);
    button.SetDefault(true);
    EXPECT_EQ(button.Kind(), bkCustom) << "a default button is no abort button";

    TForm loading;
    TvelaBitBtn named(&loading);
    named.SetCaption("Own");
    named.SetKind(bkOK);
    EXPECT_EQ(named.Caption(), "Own");
}

TEST_F(BitBtn, AClickSoundsFirstAndThenDoesWhatItsKindSays) {
    QStringList log;
    QAction action("Act");
    action.setProperty("ImageIndex", 3);
    QObject::connect(&sound, &TvelaSound::OnSound, [&] { log += "sound"; });
    QObject::connect(&button, &TvelaBitBtn::OnClick, [&] { log += QString("click %1").arg(form.ModalResult()); });
    QObject::connect(&action, &QAction::triggered, [&] { log += "action"; });
    button.SetAction(&action);
    EXPECT_EQ(button.ImageIndex(), 3);
    button.SetClickSound("#sounds/move.wav");
    button.SetKind(bkCancel);
    user::Key(Qt::Key_Escape);
    EXPECT_THAT(log, ElementsAre("sound", "click 2", "action"));

    TBrowser browser;
    SetHelpFile(form, TESTS_DIR "/../resources/Help/morvandel.htm");
    SetHelpContext(form, 12);
    button.SetKind(bkHelp);
    user::Click(button);
    EXPECT_THAT(browser.topics, ElementsAre("morvandel.htm#12"));
    button.SetKind(bkClose);
    user::Click(button);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(BitBtn, AnEllipseTakesPressesOnlyInside) {
    button.SetBtnType(btEllipse);
    button.SetBackColor(clTeal);
    EXPECT_EQ(Pixel(2, 2), clTeal);
    for (const QPoint outside : {QPoint(4, 3), QPoint(0, 12), QPoint(72, 21)})
        user::Click(button, outside);
    EXPECT_EQ(clicks.size(), 0);
    user::DoubleClick(button, QPoint(2, 12));
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(BitBtn, APressDropsTheMenuDownInPlaceOfAClick) {
    TPopupMenu menu;
    menu.addAction("Item");
    button.SetDropDownMenu(&menu);
    user::Click(button);
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), button.mapToGlobal(QPoint(-1, 24)));
    EXPECT_TRUE(button.Down());
    user::Click(button);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(button.Down() || button.isDown());
    EXPECT_EQ(clicks.size(), 0);

    menu.SetAutoPopup(false);
    user::Click(button);
    EXPECT_FALSE(menu.isVisible() || button.Down());
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(BitBtn, AFlatButtonHasAFaceOnlyUnderTheMouse) {
    button.SetFlat(true);
    button.SetColor(clSilver);
    form.setPalette(QPalette(Qt::black, Qt::cyan));
    EXPECT_EQ(BoundsOf(button, Qt::cyan), button.rect());
    user::Move(button);
    EXPECT_THAT((std::vector{Pixel(0, 5), Pixel(1, 5), Pixel(73, 5), Pixel(74, 5)}),
                ElementsAre(Rgb(clBtnHighlight), clSilver, Rgb(clBtnShadow), Rgb(clWindowText)));
    button.SetBackColor(clTeal);
    form.setPalette(QPalette(Qt::black, Qt::yellow));
    EXPECT_EQ(button.BackColor(), clTeal);
}

TEST_F(BitBtn, FocusAndPressMoveTheContentsAndChooseTheImage) {
    button.SetGlyph(Strip({Qt::red, Qt::green, Qt::blue}));
    button.SetMargin(2);
    EXPECT_EQ(BoundsOf(button, Qt::red), QRect(2, 4, 16, 16));
    EXPECT_TRUE(BoundsOf(button, Qt::magenta).isNull());
    user::Press(button);
    EXPECT_EQ(BoundsOf(button, Qt::blue), QRect(7, 5, 16, 16));
    EXPECT_THAT((std::vector{Pixel(0, 5), Pixel(1, 5)}), ElementsAre(Rgb(clWindowText), Rgb(clBtnShadow)));
    button.SetDrawFocus(false);
    button.SetGlyph(Strip({Qt::red, Qt::green}));
    EXPECT_EQ(BoundsOf(button, Qt::red), QRect(3, 5, 16, 16));
    user::Release(button);
    button.setEnabled(false);
    EXPECT_EQ(BoundsOf(button, Qt::green), QRect(2, 4, 16, 16));

    TImageList images({16, 16});
    for (const QColor color : {Qt::cyan, Qt::yellow})
        images.Add(Strip({color}));
    button.SetImages(&images);
    button.SetImageIndex(0);
    EXPECT_EQ(BoundsOf(button, Qt::yellow), QRect(2, 4, 16, 16));
    button.setEnabled(true);
    EXPECT_EQ(BoundsOf(button, Qt::cyan), QRect(2, 4, 16, 16));
}

TEST_F(BitBtn, OnPaintReplacesAllButTheFace) {
    QStringList log;
    const auto logAs = [&](const char* name) {
        return [&log, name](auto&, QPainter&, const QRect& rect, bool isDown, bool) {
            log += QString("%1 %2 %3").arg(name).arg(rect.width()).arg(isDown);
        };
    };
    button.SetGlyph(Strip({Qt::red}));
    button.SetCaption(QString(1'000'000, 'W'));
    button.OnAfterPaint = logAs("after");
    button.grab();
    button.SetCaption("");
    button.OnPaint = logAs("paint");
    button.SetDown(true);
    EXPECT_TRUE(BoundsOf(button, Qt::red).isNull());
    EXPECT_THAT(log, ElementsAre("after 75 0", "paint 75 1"));
    EXPECT_EQ(Pixel(0, 5), Rgb(clBtnShadow));
}

TEST(CustomButton, DrawsItsGlyphThroughTheMask) {
    QPixmap glyph = Strip({Qt::black, Qt::white});
    QPainter(&glyph).fillRect(4, 4, 8, 8, Qt::red);
    QPainter(&glyph).fillRect(20, 4, 8, 8, Qt::black);
    TvelaCustomButton button;
    button.SetColor(clBlue);
    button.SetMaskedGlyph(glyph);
    EXPECT_EQ(BoundsOf(button, Qt::red), QRect(33, 8, 8, 8));
    EXPECT_EQ(button.grab().toImage().pixelColor(31, 6), QColor(Qt::blue));
}

TEST(Sound, FindsItsFilesAndResources) {
    const QTemporaryDir directory(ProgramFolder() + "sounds-XXXXXX");
    ReplaceFile(directory.filePath("click.wav"), ReadFile(":/sounds/move.wav"));
    const QScopedValueRollback folder(SoundsFolder, QDir(directory.path()).dirName());
    TvelaSound sound;
    QSignalSpy sounds(&sound, &TvelaSound::OnSound);
    const auto found = [&](bool) { return !std::exchange<QList<QVariantList>>(sounds, {}).isEmpty(); };

    EXPECT_TRUE(found(sound.PlayFile("click")));
    EXPECT_TRUE(found(sound.PlayFile("click.wav")));
    EXPECT_TRUE(found(sound.PlayFile(directory.filePath("click"))));
    EXPECT_TRUE(found(sound.PlayResourceFrom("sounds", "move.wav")));
    EXPECT_FALSE(found(sound.PlayFile("./click")));
    EXPECT_FALSE(found(sound.PlayResource("sounds")));
    sound.SetEnabled(false);
    EXPECT_FALSE(found(sound.PlayFile("click")));
    EXPECT_FALSE(found(sound.PlayResource("sounds/move.wav")));
}

}  // namespace

#include "ButtonTests.moc"
