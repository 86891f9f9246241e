#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include "kit/settings/FormStorage.h"
#include "kit/settings/PropertyText.h"
#include "kit/settings/SettingsFixture.h"
#include "platform/core/Exception.h"
#include "platform/ui/Font.h"

namespace kit {
namespace {

// Has a property of every kind.
class TSample : public QObject {
    Q_OBJECT
    Q_PROPERTY(TColor Color MEMBER color)
    Q_PROPERTY(uint Delay MEMBER delay)
    Q_PROPERTY(qint64 Nodes MEMBER nodes)
    Q_PROPERTY(QChar Letter MEMBER letter)
    Q_PROPERTY(float Single MEMBER single)
    Q_PROPERTY(double Ratio MEMBER ratio)
    Q_PROPERTY(QVariant Any MEMBER any)
    Q_PROPERTY(QStringList Lines MEMBER lines)
    Q_PROPERTY(QAction* Action MEMBER action)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(kit::TStoredValues* Items READ Items)
    Q_PROPERTY(int Touchy READ Touchy WRITE SetTouchy)

public:
    using QObject::QObject;

    TFont* Font() { return &font; }
    TStoredValues* Items() { return &items; }
    int Touchy() const { return 1; }
    void SetTouchy(int) { throw Exception("refused"); }

    TColor color = clRed;
    uint delay = 100;
    qint64 nodes = 1;
    QChar letter = 'a';
    float single = 1;
    double ratio = 1;
    QVariant any = 1;
    QStringList lines{"old"};
    QAction* action = nullptr;
    TFont font;
    TStoredValues items;
};

struct TStoringForm : TSampleForm {
    explicit TStoringForm(const QString& fileName) : TSampleForm(fileName) {
        action->setCheckable(true);
        storage->SetOptions({});
        QStringList entries{"actSound.Checked", "edSecond.Text"};
        for (const QString& name :
             QString("Touchy Color Delay Nodes Letter Single Ratio Any Action Font Lines Items Missing").split(' '))
            entries << "Board." + name;
        storage->SetStoredProps(entries);
    }

    QAction* action = Add<QAction>("actSound");
    QLineEdit* edit = Add<QLineEdit>("edSecond");
    TSample* board = Add<TSample>("Board");
};

using FormStorage = TSettingsFixture;

TEST_F(FormStorage, WritesEveryKindOfPropertyAndReadsItBack) {
    const TFont font("Arial", -14, fsBold | fsUnderline, clNavy, RUSSIAN_CHARSET);
    {
        TStoringForm form(fileName);
        form.show();
        form.action->setChecked(true);
        form.edit->setText(" ");
        TSample& board = *form.board;
        board.color = clBtnFace;
        board.delay = 250;
        board.nodes = 5'000'000'000;
        board.letter = u'я';
        board.single = 1.0F / 3;
        board.ratio = 2.0 / 3;
        board.any = true;
        board.action = form.action;
        board.font = font;
        board.lines = QStringList{"один", ""};
        board.items.Add().SetName("first");
    }
    EXPECT_EQ(FileText(),
              "[TSampleForm]\nFormVersion=0\nactSound_Checked=True\nedSecond_Text=\nBoard_Touchy=1\n"
              "Board_Color=-2147483633\nBoard_Delay=250\nBoard_Nodes=5000000000\nBoard_Letter=я\n"
              "Board_Single=0.3333333\nBoard_Ratio=0.666666666666667\nBoard_Any=True\nBoard_Action=actSound\n"
              "Board_FontCharset=204\nBoard_FontColor=8388608\nBoard_FontHeight=-14\nBoard_FontName=Arial\n"
              "Board_FontPitch=fpDefault\nBoard_FontSize=11\nBoard_FontStyle=[fsBold,fsUnderline]\n"
              "Board_Items.Count=1\n"
              "[TSampleForm.Board_Lines]\nCount=2\nItem0=один\nItem1=\n"
              "[TSampleForm.Board_Items]\nItem0_KeyString=\nItem0_Name=first\n");

    const QString saved = FileText();
    TStoringForm form(fileName);
    form.edit->setText("600");
    form.show();
    EXPECT_EQ(form.board->font, font);
    EXPECT_EQ(form.board->action, form.action);
    QFile::remove(fileName);
    form.Close();
    EXPECT_EQ(FileText(), saved);
}

// What Qt's own actions and controls keep elsewhere is stored as the properties it stands for.
struct TControlsForm : TSampleForm {
    explicit TControlsForm(const QString& fileName) : TSampleForm(fileName) {
        storage->SetOptions({});
        storage->SetStoredProps({"cbLevel.Items", "actSound.Hint", "actMute.Hint", "edSecond.Hint", "mmNotes.Lines",
                                 "lbTitle.Caption", "lbTitle.Lines"});
        mute->setText("Тихо");
    }

    QComboBox* combo = Add<QComboBox>("cbLevel");
    QAction* action = Add<QAction>("actSound");
    QAction* mute = Add<QAction>("actMute");
    QLineEdit* edit = Add<QLineEdit>("edSecond");
    QPlainTextEdit* memo = Add<QPlainTextEdit>("mmNotes");
    QLabel* label = Add<QLabel>("lbTitle");
};

std::pair<QString, QString> TipsOf(const auto& control) {
    return {control.toolTip(), control.statusTip()};
}

TEST_F(FormStorage, KeepsTheHintsItemsAndLinesOfQtsOwnControls) {
    {
        TControlsForm form(fileName);
        form.show();
        form.combo->addItems({"Новичок", "Мастер"});
        FindPublishedProp(*form.action, "Hint").Write(*form.action, QString("Звук|Играть звук ходов"));
        form.edit->setToolTip("Секунды");
        form.edit->setStatusTip("Время на ход|в секундах");
        form.memo->setPlainText("a\n\nb");
        form.label->setText("Партия");
    }
    EXPECT_EQ(FileText(),
              "[TSampleForm]\nFormVersion=0\nactSound_Hint=Звук|Играть звук ходов\nactMute_Hint=\n"
              "edSecond_Hint=Секунды|Время на ход|в секундах\nlbTitle_Caption=Партия\n"
              "[TSampleForm.cbLevel_Items]\nCount=2\nItem0=Новичок\nItem1=Мастер\n"
              "[TSampleForm.mmNotes_Lines]\nCount=3\nItem0=a\nItem1=\nItem2=b\n");

    TControlsForm form(fileName);
    form.combo->addItem("old");
    form.edit->setStatusTip("old");
    form.show();
    EXPECT_EQ(form.combo->count(), 2);
    EXPECT_EQ(form.combo->itemText(1), "Мастер");
    EXPECT_EQ(TipsOf(*form.action), std::pair(QString("Звук"), QString("Играть звук ходов")));
    EXPECT_EQ(TipsOf(*form.mute), std::pair(QString("Тихо"), QString()));
    EXPECT_EQ(TipsOf(*form.edit), std::pair(QString("Секунды"), QString("Время на ход|в секундах")));
    EXPECT_EQ(form.memo->toPlainText(), "a\n\nb");
    EXPECT_EQ(form.label->text(), "Партия");
}

// Its tip shows the action's text, but that is no hint: a missing key gives it none.
TEST_F(FormStorage, AnActionWithoutAHintGetsNoneFromTheSettings) {
    Store("actSound_Hint=Звук\n");
    TControlsForm form(fileName);
    form.action->setText("Звук");
    form.mute->setToolTip("Без звука");
    form.show();
    EXPECT_EQ(TipsOf(*form.action), std::pair(QString("Звук"), QString("Звук")));
    EXPECT_EQ(TipsOf(*form.mute), std::pair(QString("Без звука"), QString()));
    form.Close();
    EXPECT_EQ(Stored("actMute_Hint"), "");
}

TEST(PropertyText, FloatsTakeTheGeneralFormat) {
    const struct {
        QVariant value;
        const char* text;
    } cases[] = {{1e20, "1E20"},
                 {1e-5, "1E-5"},
                 {-2.5e-300, "-2.5E-300"},
                 {1e15, "1E15"},
                 {0.0001, "0.0001"},
                 {123456789012345.0, "123456789012345"},
                 {1.5e-7F, "1.5E-7"},
                 {12345678.0F, "1.234568E7"},
                 {0.5F, "0.5"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(VariantText(value), text);
}

TEST_F(FormStorage, DamagedValuesHarmOnlyTheirOwnProperty) {
    Store(
        "actSound_Checked=tRUE\nBoard_Color=red\nBoard_Delay=-5\nBoard_Ratio=1.5.0\nBoard_Letter=\nBoard_Any=text\n"
        "Board_Action=edSecond\nBoard_FontPitch=fpNone\nBoard_FontStyle=[FSBOLD, fsShiny]\n"
        "Board_FontSize=-2147483648\nBoard_Items.Count=2000000000\n"
        "[TSampleForm.Board_Lines]\nCount=2000000000\n");
    TStoringForm form(fileName);
    TSample& board = *form.board;
    board.any = {};
    board.font.SetPitch(TFont::fpFixed);
    board.font.SetStyle(fsItalic);
    form.show();
    EXPECT_TRUE(form.action->isChecked());
    EXPECT_EQ(board.color, clBlack);
    EXPECT_EQ(board.delay, 0U);
    EXPECT_EQ(board.ratio, 1);
    EXPECT_EQ(board.letter, 'a');
    EXPECT_EQ(board.any, QVariant(""));
    EXPECT_EQ(board.action, nullptr);
    EXPECT_EQ(board.font.Pitch(), TFont::fpFixed);
    EXPECT_EQ(board.font.Style(), fsBold);
    EXPECT_EQ(board.items.Count(), 0);
    EXPECT_EQ(board.lines, QStringList{"old"});
}

// As a user may have written them by hand.
TEST_F(FormStorage, ReadsHexadecimalIntegersAndFloatsWithTheLocalesSeparator) {
    Store("Board_Color=$0000FF\nBoard_Delay=$fa\nBoard_Nodes=-$12A05F200\n");
    {
        TStoringForm form(fileName);
        form.board->color = clBlack;
        form.show();
        EXPECT_EQ(form.board->color, clRed);
        EXPECT_EQ(form.board->delay, 250U);
        EXPECT_EQ(form.board->nodes, -5'000'000'000);
    }

    const auto restore = qScopeGuard([russian = QLocale()] { QLocale::setDefault(russian); });
    const struct {
        QLocale::Language language;
        const char* text;
        double ratio;
    } cases[] = {{QLocale::Russian, "1.5", 1.5}, {QLocale::Russian, "1,5", 1.5}, {QLocale::Russian, "-2.5E-3", -0.0025},
                 {QLocale::English, "1.5", 1.5}, {QLocale::English, "1,5", 1},   {QLocale::English, "1,500", 1},
                 {QLocale::German, "1.000,5", 1}};
    for (const auto& [language, text, ratio] : cases) {
        QLocale::setDefault(language);
        Store(QString("Board_Ratio=") + text + "\nBoard_Single=" + text + '\n');
        TStoringForm form(fileName);
        form.show();
        EXPECT_EQ(form.board->ratio, ratio) << text;
        EXPECT_EQ(form.board->single, float(ratio)) << text;
    }
}

TEST_F(FormStorage, AnEmptyListErasesItsSectionAndIsNotReadBack) {
    Store("[TSampleForm.Board_Lines]\nCount=2\nItem1=b\n");
    TStoringForm form(fileName);
    form.show();
    EXPECT_EQ(form.board->lines, (QStringList{"", "b"}));
    form.board->lines.clear();
    form.Close();
    EXPECT_FALSE(FileText().contains("Board_Lines"));
}

TEST_F(FormStorage, ReferencesNameTheirOwnerWhenItIsAnother) {
    QObject module(qApp);
    module.setObjectName("dmBoard");
    QAction onForm(&otherMainForm), inModule(&module);
    onForm.setObjectName("actOther");
    inModule.setObjectName("actData");
    TStoringForm form(fileName);
    form.show();
    for (const auto& [action, text] :
         {std::pair<QAction*, QString>{&onForm, "Form.actOther"}, {&inModule, "dmBoard.actData"}, {{}, "(null)"}}) {
        form.board->action = action;
        form.storage->SaveFormPlacement();
        EXPECT_EQ(Stored("Board_Action"), text);
        Store("Board_Action=" + text.toUpper());
        form.board->action = form.action;
        form.storage->RestoreFormPlacement();
        EXPECT_EQ(form.board->action, action);
    }
    for (const auto& [text, isKept] : {std::pair{"Closed.actOther", true}, {"Form.actNone", false}}) {
        Store(QString("Board_Action=") + text);
        form.board->action = form.action;
        form.storage->RestoreFormPlacement();
        EXPECT_EQ(form.board->action, isKept ? form.action : nullptr);
    }
}

TEST_F(FormStorage, EntriesFollowTheirComponents) {
    TSampleForm form(fileName);
    form.storage->SetStoredProps({"a.Text", "a", ".Text", "a.", "none.Text", " B . Text "});
    auto* a = form.Add<QLineEdit>("a");
    auto* b = form.Add<QLineEdit>("b");
    form.show();
    EXPECT_EQ(form.storage->StoredProps(), (QStringList{"a.Text", "b.Text"}));
    delete a;
    b->setObjectName("c");
    b->setText("x");
    form.Close();
    EXPECT_EQ(form.storage->StoredProps(), QStringList{"c.Text"});
    EXPECT_EQ(Stored("c_Text"), "x");
}

TEST_F(FormStorage, StoredValuesArePlainUnlessTheyHaveAKey) {
    TSampleForm form(fileName);
    TStoredValues& values = form.storage->StoredValues();
    TStoredValue &plain = values.Add(), &secret = values.Add();
    plain.SetName("Plain");
    plain.SetValue("ab");
    secret.SetName("Secret");
    secret.SetKeyString("abc");
    secret.SetValue("abc");
    EXPECT_THROW(secret.SetName("PLAIN"), Exception);
    EXPECT_EQ(values.IndexOf("secret"), 1);
    form.show();
    QObject::connect(&plain, &TStoredValue::OnSave, [](QVariant& value) { value = value.toString() + 'c'; });
    QObject::connect(&plain, &TStoredValue::OnRestore, [](QVariant& value) { value = value.toString() + 'd'; });
    form.Close();
    EXPECT_TRUE(FileText().endsWith("Visible=0\nPlain=abc\nSecret=000000\n"));

    secret.SetValue({});
    form.show();
    EXPECT_EQ(plain.Value(), QVariant("abcd"));
    EXPECT_EQ(secret.Value(), QVariant("abc"));
}

}  // namespace
}  // namespace kit

#include "FormStorageTest.moc"
