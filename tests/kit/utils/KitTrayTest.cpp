#include <gtest/gtest.h>

#include <QBuffer>
#include <QTest>

#include "kit/utils/KitTray.h"
#include "platform/core/Exception.h"
#include "platform/ui/Form.h"

namespace kit {
namespace {

QIcon Plain(Qt::GlobalColor color) {
    QPixmap picture(16, 16);
    picture.fill(color);
    return picture;
}

// "r", "g" or "b" for a plain icon, "-" for an empty one.
QChar Letter(const QIcon& icon) {
    if (icon.isNull())
        return '-';
    const QColor color = icon.pixmap(16).toImage().pixelColor(8, 8);
    return color == Qt::red ? 'r' : color == Qt::green ? 'g' : 'b';
}

QString Letters(const TIconList& list) {
    QString letters;
    for (int i = 0; i < list.Count(); ++i)
        letters += Letter(list[i]);
    return letters;
}

QByteArray Saved(const TIconList& list) {
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    list.SaveToStream(stream);
    return stream.data();
}

void Load(TIconList& list, QByteArray bytes) {
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    list.LoadFromStream(stream);
}

TEST(IconList, TellsOfAnUpdateOnce) {
    TIconList list;
    int changes = 0;
    QObject::connect(&list, &TIconList::OnChange, [&] { ++changes; });
    const QIcon green = Plain(Qt::green);
    list.BeginUpdate();
    list.Add(Plain(Qt::red));
    list.Put(1, green);
    list.InsertResource(0, ":/none.svg");
    list.Insert(3, Plain(Qt::blue));
    list.Move(0, 2);
    list.Exchange(0, 3);
    list.EndUpdate();
    EXPECT_EQ(Letters(list), "bg-r");
    EXPECT_EQ(list.IndexOf(green), 1);
    EXPECT_THROW(list.Put(5, green), Exception);
    EXPECT_THROW(list.Delete(-1), Exception);
    EXPECT_EQ(changes, 1);
}

TEST(IconList, StreamHoldsCountLengthsAndIconFiles) {
    TIconList list, copy;
    list.Add({});
    list.Add(Plain(Qt::red));
    const QByteArray bytes = Saved(list);
    EXPECT_EQ(bytes.first(8).toHex(), "0200000000000000");
    EXPECT_EQ(uchar(bytes[8]) + 256 * uchar(bytes[9]), bytes.size() - 12);
    EXPECT_EQ(bytes.sliced(12, 8).toHex(), "0000010001001010");
    Load(copy, bytes);
    EXPECT_EQ(Letters(copy), "-r");
    EXPECT_EQ(Saved(copy), bytes);
}

TEST(IconList, ShortOrHostileStreamLeavesTheListAsItWas) {
    TIconList list;
    list.Add(Plain(Qt::red));
    list.Add(Plain(Qt::green));
    QList<QByteArray> streams{Saved(list).chopped(1)};
    for (const char* hex : {"", "0100", "ffffff7f00000000", "ffffffff", "01000000ffffff7f00", "01000000ffffffff",
                            "0100000003000000616263", "010000000600000000000100ffff"})
        streams << QByteArray::fromHex(hex);
    list.Assign(Plain(Qt::blue));
    QObject::connect(&list, &TIconList::OnChange, [] { ADD_FAILURE(); });
    for (const QByteArray& bytes : streams) {
        EXPECT_THROW(Load(list, bytes), EStreamError) << bytes.left(16).toHex().data();
        EXPECT_EQ(Letters(list), "b");
    }
}

struct TRecordingArea : TNotificationArea {
    bool Show(const QIcon& icon, const QString& newTip) override {
        frames += Letter(icon);
        tip = newTip;
        return shown = true;
    }
    void Hide() override { shown = false; }

    bool shown = false;
    QString frames, tip;
};

class TrayIcon : public testing::Test {
protected:
    TrayIcon() {
        const auto note = [this](const char* name) { return [this, name] { events << name; }; };
        QObject::connect(&tray, &TKitTrayIcon::OnClick, note("click"));
        QObject::connect(&tray, &TKitTrayIcon::OnDblClick, note("double"));
        QObject::connect(&tray, &TKitTrayIcon::OnMouseDown, note("down"));
        QObject::connect(&tray, &TKitTrayIcon::OnMouseUp, note("up"));
        QObject::connect(&tray, &TKitTrayIcon::OnMouseMove, note("move"));
    }

    // "v" presses, "^" releases, "2" is the second press of a double click, "m" moves.
    QString Mouse(Qt::MouseButton button, const QString& actions) {
        constexpr QEvent::Type Types[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                          QEvent::MouseButtonDblClick, QEvent::MouseMove};
        for (const QChar action : actions)
            area->OnMouse(Types[QString("v^2m").indexOf(action)], button);
        return std::exchange(events, {}).join(' ');
    }

    TRecordingArea* area = new TRecordingArea;
    TKitTrayIcon tray{nullptr, std::unique_ptr<TNotificationArea>(area)};
    QStringList events;
};

TEST_F(TrayIcon, ShowsWhileActiveAndNotEmpty) {
    tray.SetHint(QString(70, 'x') + "|long");
    EXPECT_FALSE(area->shown);
    tray.SetIcon(Plain(Qt::red));
    EXPECT_TRUE(area->shown);
    EXPECT_EQ(area->tip, QString(63, 'x'));
    tray.SetHint("short|long");
    EXPECT_EQ(area->tip, "short");
    tray.SetActive(false);
    EXPECT_FALSE(area->shown);
    tray.SetActive(true);
    EXPECT_TRUE(tray.Added());
    tray.SetIcon({});
    EXPECT_FALSE(area->shown);
}

TEST_F(TrayIcon, WaitsForItsFormToBeLoaded) {
    TForm form;
    auto* icon = new TKitTrayIcon(&form, std::make_unique<TRecordingArea>());
    icon->SetIcon(Plain(Qt::red));
    EXPECT_FALSE(icon->Added());
    form.show();
    EXPECT_TRUE(icon->Added());
}

TEST_F(TrayIcon, AnimationRunsOnTheEventLoopWhileThereAreFrames) {
    tray.SetAnimated(true);
    EXPECT_FALSE(tray.Animated());
    tray.Icons().Add(Plain(Qt::green));
    tray.Icons().Add(Plain(Qt::blue));
    tray.SetIcon(Plain(Qt::red));
    tray.SetInterval(0);
    tray.SetAnimated(true);
    EXPECT_EQ(area->frames, "rg");
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->frames.size() >= 5; }));
    EXPECT_EQ(area->frames.first(5), "rgbgb");

    tray.Icons().Clear();
    EXPECT_FALSE(tray.Animated());
    QCoreApplication::processEvents();
    EXPECT_EQ(area->frames.count('r'), 2);
    EXPECT_EQ(area->frames.back(), 'r');
}

TEST_F(TrayIcon, TurnsMouseActionsIntoEvents) {
    EXPECT_EQ(Mouse(Qt::LeftButton, "m^"), "move up");
    EXPECT_EQ(Mouse(Qt::LeftButton, "v^2^"), "down click up double down up");
    EXPECT_EQ(Mouse(Qt::RightButton, "v^2^"), "down click up down up");
    EXPECT_EQ(Mouse(Qt::MiddleButton, "v^2^"), "down up down up");
}

TEST_F(TrayIcon, MenuTakesTheRightClickAndItsDefaultItemTheDoubleClick) {
    TPopupMenu menu;
    QAction* item = menu.addAction("Open", [&] { events << "item"; });
    menu.setDefaultAction(item);
    tray.SetPopupMenu(&menu);
    EXPECT_EQ(Mouse(Qt::LeftButton, "2"), "item down");
    item->setEnabled(false);
    EXPECT_EQ(Mouse(Qt::LeftButton, "2"), "double down");

    menu.SetAutoPopup(false);
    EXPECT_EQ(Mouse(Qt::RightButton, "v^"), "down click up");
    menu.SetAutoPopup(true);
    EXPECT_EQ(Mouse(Qt::RightButton, "v^"), "down up");
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.PopupComponent(), &tray);
}

}  // namespace
}  // namespace kit
