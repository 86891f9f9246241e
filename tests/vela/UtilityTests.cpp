#include <cmath>

#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include "platform/ui/ImageList.h"
#include "vela/IntegerList.h"
#include "vela/VeDrawing.h"
#include "vela/VeGraph.h"
#include "vela/VeHelp.h"
#include "vela/VeUtils.h"
#include "vela/VelaBtns.h"

namespace {

using namespace vela;
using testing::ElementsAre;

std::vector<int> Items(const TvelaIntegerList& list) {
    std::vector<int> items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back(list.Item(i));
    return items;
}

TEST(IntegerList, TellsOfEachChangeAndRefusesBadNumbers) {
    TvelaIntegerList list;
    QString log;
    QObject::connect(&list, &TvelaIntegerList::OnAdd, [&](auto*, int value) { log += '+' + QString::number(value); });
    QObject::connect(&list, &TvelaIntegerList::OnDelete,
                     [&](auto*, int value) { log += '-' + QString::number(value); });
    QObject::connect(&list, &TvelaIntegerList::OnClear, [&] { log += 'x'; });
    QObject::connect(&list, &TvelaIntegerList::OnChange, [&] { log += '.'; });
    EXPECT_EQ(list.Add(1), 0);
    list.Insert(0, 2);
    list.SetCount(4);
    EXPECT_EQ(list.Remove(0), 2);
    EXPECT_EQ(list.Remove(9), -1);
    list.Move(0, 2);
    list.Exchange(0, 1);
    list.Assign(list);

    const std::function<void()> faults[] = {[&] { list.Insert(4, 0); },   [&] { list.Delete(3); },
                                            [&] { list.Move(0, 3); },     [&] { list.SetCount(-1); },
                                            [&] { list.SetCapacity(2); }, [&] { list.SetCapacity(134'217'728); },
                                            [&] { list.Exchange(-1, 0); }};
    for (const auto& fault : faults)
        EXPECT_THROW(fault(), EListError);
    EXPECT_THAT(Items(list), ElementsAre(0, 1, 2));
    EXPECT_EQ(log, "+1.+2..-0...x.+0.+1.+2.");
}

TEST(IntegerList, GrowsInSteps) {
    TvelaIntegerList list;
    std::vector<int> capacities;
    while (list.Add(0) < 40) {
        if (list.Count() == list.Capacity())
            capacities.push_back(list.Capacity());
    }
    EXPECT_THAT(capacities, ElementsAre(4, 8, 16, 32));
}

TEST(PixelBuffer, SamplesBetweenPixelsAndStopsAtTheEdge) {
    TPixelBuffer buffer({-1, 10, 2, 2}, 3);
    buffer.SetPixel(0, 10, 0x000064);
    buffer.SetPixel(-1, 11, 0x00C800);
    buffer.SetPixel(0, 11, 0xFF020000);
    EXPECT_EQ(buffer.PixelIndex(0, 11), 4);
    const struct {
        double x, y;
        QRgb sample;
    } cases[] = {{-1, 10, 0x003219},      {-0.5, 10.5, 0x40013219},
                 {-0.25, 10, 0x30000D2C}, {0.5, 10.5, 0x80010032},
                 {0.9, 11.9, 0xFF020000}, {1, 10, 0},
                 {-1.1, 10, 0},           {NAN, 10, 0}};
    for (const auto& [x, y, sample] : cases)
        EXPECT_EQ(PixelSampler(buffer, x, y), sample) << x << ' ' << y;
}

TEST(BitmapGraphic, CopiesOnlyItsOwnKindAndHasAFileFormat) {
    TvelaBitmapGraphic source(2, 2, QImage::Format_RGB32);
    source.fill(Qt::red);
    source.Buffer = TPixelBuffer({0, 0, 1, 1});
    source.Buffer.SetPixel(0, 0, 7);
    TvelaBitmapGraphic copy;
    copy.Assign(source);
    source.Buffer.SetPixel(0, 0, 8);
    EXPECT_THROW(copy.Assign(QImage()), EConvertError);
    EXPECT_EQ(copy.Buffer.Pixel(0, 0), 7u);

    const QTemporaryDir directory;
    ASSERT_TRUE(copy.save(directory.filePath("picture.qbmp")));
    EXPECT_EQ(QImage(directory.filePath("picture.qbmp"), "qbmp").pixelColor(1, 1), QColor(Qt::red));
}

TEST(Texts, AreReplacedAndSplit) {
    EXPECT_EQ(ReplaceAllText("aЯa я", "я", "яя"), "aяяa яя");
    EXPECT_EQ(ReplaceAllText("ab", "", "x"), "ab");
    QStringList pieces = {""};
    for (const char* text : {"", "a..b.", "."})
        SplitToStrings(text, ".", &pieces);
    EXPECT_THAT(pieces, ElementsAre("", "a", "", "b", ""));
}

TEST(PublishedProps, StandForWhatQtsOwnControlsKeepElsewhere) {
    QAction action("Ход");
    EXPECT_EQ(FindPublishedProp(action, "Hint").Read(action), "") << "the tip shows the text, which is no hint";
    QLabel label;
    QListWidget list;
    QTextEdit edit;
    const struct {
        QObject* object;
        const char* name;
        QVariant value;
    } cases[] = {{&action, "HINT", "Short|Long|More"},
                 {&label, "Hint", "Both"},
                 {&label, "Caption", "Text"},
                 {&list, "Items", QStringList{"a", "b"}},
                 {&edit, "lines", QStringList{"a", "", "b"}}};
    for (const auto& [object, name, value] : cases) {
        const TPublishedProp property = FindPublishedProp(*object, name);
        ASSERT_TRUE(property.IsValid()) << name;
        EXPECT_TRUE(property.Write(*object, value)) << name;
        EXPECT_EQ(property.Read(*object), value) << name;
    }
    EXPECT_EQ(std::pair(action.toolTip(), action.statusTip()), std::pair(QString("Short"), QString("Long|More")));
    EXPECT_FALSE(SetStrPropByName(list, "Items", "a"));
    EXPECT_FALSE(SetObjectPropByName(label, "Hint", QStringList{"a"}));
    for (const auto& [object, name] : {std::pair<QObject*, const char*>{&label, "Items"}, {&action, "Lines"}})
        EXPECT_FALSE(FindPublishedProp(*object, name).IsValid()) << name;
}

TEST(PublishedProps, ReachWhatEveryComponentControlFormAndButtonHas) {
    TForm form;
    QLineEdit first(&form), second(&form);
    TvelaBitBtn button(&form);
    const struct {
        QObject* object;
        const char* name;
        QVariant value;
    } cases[] = {{&first, "left", 5},        {&first, "TOP", 6},          {&first, "Width", 70},
                 {&first, "Height", 21},     {&first, "Tag", 7},          {&first, "TabOrder", 2},
                 {&first, "TabStop", false}, {&first, "HelpContext", 12}, {&button, "ModalResult", int(mrNo)},
                 {&form, "ShowHint", true},  {&form, "Tag", -1},          {&first, "ShowHint", false}};
    for (const auto& [object, name, value] : cases) {
        const TPublishedProp property = FindPublishedProp(*object, name);
        ASSERT_TRUE(property.IsValid()) << name;
        EXPECT_TRUE(property.Write(*object, value)) << name;
        EXPECT_EQ(property.Read(*object), value) << name;
    }
    EXPECT_EQ(first.geometry(), QRect(5, 6, 70, 21));
    EXPECT_EQ(second.nextInFocusChain(), &button);
    EXPECT_EQ(button.nextInFocusChain(), &first);
    EXPECT_EQ(first.focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(ShowHelp(first));
    EXPECT_EQ(button.ModalResult(), mrNo);
    EXPECT_TRUE(form.ShowHint());
    const TPublishedProp showHint = FindPublishedProp(second, "ShowHint");
    EXPECT_EQ(showHint.Read(second), true) << "a control follows its window until it is given its own";
    form.SetShowHint(false);
    EXPECT_EQ(showHint.Read(second), false);
    EXPECT_EQ(showHint.Read(first), false);
    showHint.Write(first, true);
    EXPECT_EQ(showHint.Read(first), true);

    const TPublishedProp tabOrder = FindPublishedProp(first, "TabOrder");
    tabOrder.Write(first, 0);
    EXPECT_EQ(tabOrder.Read(first), 0);
    tabOrder.Write(first, -1);
    EXPECT_EQ(tabOrder.Read(first), 0) << "a control that had no place in the order keeps the one it has";
    tabOrder.Write(first, 9);
    EXPECT_EQ(tabOrder.Read(first), 2);
    EXPECT_EQ(FindPublishedProp(form, "TabOrder").Read(form), -1) << "a window is in no parent's order";
    EXPECT_FALSE(SetStrPropByName(first, "Width", "80")) << "a number is not set as a text";
}

TEST(SmallRoutines, RoundHalvesAwayFromZero) {
    const std::pair<double, int> cases[] = {{0.5, 1},   {1.5, 2},  {2.5, 3},   {-0.5, -1},
                                            {-2.5, -3}, {2.49, 2}, {-2.51, -3}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(Round(value), rounded) << value;
    int a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(std::pair(a, b), std::pair(2, 1));
    EXPECT_EQ(Max(-3, -7), -3);
}

TEST(Pictures, AreAmongTheResources) {
    EXPECT_EQ(PointCursor().shape(), Qt::BitmapCursor);
    for (const int index : {0, 1})
        EXPECT_GT(EditButtonImages().Image(index, 1).toImage().pixelColor(6, 5).alpha(), 0);
}

}  // namespace
