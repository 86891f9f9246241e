#include <gmock/gmock.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "platform/core/CodePage.h"
#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "support/VelaMessages.h"
#include "vela/VeChkBox.h"
#include "vela/velaMultiLng.h"

namespace {

using namespace vela;
using testing::ElementsAre;

QByteArray Word(qsizetype value) {
    return QByteArray(1, char(value)) + char(value >> 8);
}

QByteArray String(const QString& text) {
    return text.isEmpty() ? Word(0) : Word(text.size()) + ToCp1251(text) + '\0';
}

QByteArray Header() {
    QByteArray bytes = String("VelaMultiLNG") + Word(3);
    for (const char* name : {"English", "Русский", "Deutsch"})
        bytes += String(name) + String(name[0] == 'E' ? "" : "note") + QByteArray(64, '\xFF');
    return bytes;
}

QByteArray Entry(char kind, char subkind, const QString& key, const QString& translations) {
    return QByteArray(1, kind) + subkind + String(key) + (kind < 2 ? String(translations) : QByteArray());
}

QByteArray WholeFile() {
    const QByteArrayList entries = {
        Entry(0, 0, "form.LABEL.Caption", "Move||now\r\nХод||сейчас\r\nZug"),
        Entry(1, 0, "Form.Label.Caption", "a\r\nmessage\r\nonly"),
        Entry(7, 0, "Form.Label.Caption", ""),
        Entry(0, 0, "Closed.Label.Caption", "a\r\nb\r\nc"),
        Entry(0, 0, "Form.Missing.Caption", "a\r\nb\r\nc"),
        Entry(0, 0, "Form.Label.Missing", "a\r\nb\r\nc"),
        Entry(0, 0, "Form.Label", "a\r\nb\r\nc"),
        Entry(0, 0, "Form..Caption", "a\r\nb\r\nc"),
        Entry(0, 0, "", ""),
        Entry(0, 1, "Form.Label.Caption", "no\r\nlist\r\nhere"),
        Entry(0, 0, "Form.Label.margin", "7\r\n7\r\n7"),
        Entry(0, 1, "Form.Memo.Lines", "one||two\r\nраз||||три\r\n"),
        Entry(0, 0, "Form.actMove.Hint", "Move|Make a move\r\nХод|Сделать ход\r\nZug"),
        Entry(0, 0, "Form.Label.Hint", "Tip\r\nПодсказка\r\n"),
        Entry(0, 1, "Form.Choice.Items", "a||b\r\nодин||два||три\r\nx"),
        Entry(0, 1, "Form.Notes.Lines", "a\r\nпервая||вторая\r\n"),
        Entry(0, 1, "Form.CHECK.Caption", "a\r\nb\r\nc"),
        Entry(0, 0, "Form.CHECK.Caption", "Mark\r\nОтметка\r\nMarke"),
    };
    return Header() + Word(entries.size()) + Word(0) + entries.join();
}

class TMemo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines MEMBER lines)

public:
    using QObject::QObject;
    QStringList lines;
};

class Language : public testing::Test {
protected:
    template <class T>
    T* Named(const char* name) {
        auto* component = new T(&form);
        component->setObjectName(name);
        return component;
    }

    Language() {
        form.setObjectName("Form");
        dialogLabel.setObjectName("Missing");
        label.setObjectName("Label");
        memo.setObjectName("Memo");
        ReplaceFile(fileName, WholeFile());
    }

    QTemporaryDir directory;
    const QString fileName = directory.filePath("texts.lng");
    TVelaMessages messages;
    TForm form;
    TForm dialog{&form};
    QLabel dialogLabel{"old", &dialog};
    QLabel label{"old", &form};
    TMemo memo{&form};
    QAction* action = Named<QAction>("actMove");
    QComboBox* choice = Named<QComboBox>("Choice");
    QPlainTextEdit* notes = Named<QPlainTextEdit>("Notes");
    TvelaCheckBox* check = Named<TvelaCheckBox>("CHECK");
    TvelaMultiLNG lng{&form};
};

TEST_F(Language, ChoosesAmongTheLanguagesOfTheFile) {
    lng.SetLangID(1);
    lng.SetLangFile(directory.filePath("missing.lng"));
    lng.SetLangFile(directory.path());
    EXPECT_EQ(lng.LangFile(), "");
    EXPECT_EQ(lng.LangID(), -1);

    lng.SetLangFile(fileName);
    EXPECT_THAT(lng.Languages(), ElementsAre("English", "Русский", "Deutsch"));
    lng.SetLangID(5);
    EXPECT_EQ(std::pair(lng.LangID(), lng.LangName()), std::pair(2, QString("Deutsch")));
    lng.SetLangID(-3);
    EXPECT_EQ(std::pair(lng.LangID(), lng.LangName()), std::pair(-1, QString()));
    lng.SetLangName("Русский");
    EXPECT_EQ(lng.LangID(), 1);
    EXPECT_EQ(label.text(), "old") << "the form is still being built";

    ReplaceFile(fileName, "not read again");
    lng.SetLangFile(fileName);
    lng.SetLangFile("");
    EXPECT_EQ(std::pair(lng.LangID(), lng.LangName()), std::pair(-1, QString()));
    EXPECT_TRUE(lng.Languages().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_THAT(messages.Take(), ElementsAre());
}

TEST_F(Language, TranslatesWhatItFindsAndSkipsTheRest) {
    form.show();
    lng.SetLangFile(fileName);
    lng.SetLangID(1);
    EXPECT_EQ(label.text(), "Ход\r\nсейчас");
    EXPECT_THAT(memo.lines, ElementsAre("раз", "", "три"));
    EXPECT_EQ(std::pair(action->toolTip(), action->statusTip()), std::pair(QString("Ход"), QString("Сделать ход")));
    EXPECT_EQ(std::pair(label.toolTip(), label.statusTip()), std::pair(QString("Подсказка"), QString("Подсказка")));
    EXPECT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(2), "три");
    EXPECT_EQ(notes->toPlainText(), "первая\nвторая");
    EXPECT_EQ(check->Caption(), "Отметка");
    choice->setCurrentIndex(2);
    lng.SetLangID(2);
    EXPECT_EQ(std::pair(action->toolTip(), action->statusTip()), std::pair(QString("Zug"), QString("Zug")));
    EXPECT_EQ(choice->itemText(0), "x");
    EXPECT_EQ(choice->currentIndex(), 0) << "the choice stays as far as the items reach";
    EXPECT_EQ(notes->toPlainText(), "первая\nвторая") << "it has no third line";
    EXPECT_EQ(label.text(), "Zug");
    EXPECT_EQ(memo.lines.size(), 3) << "it has no third line";
    EXPECT_EQ(label.margin(), 0);
    EXPECT_EQ(dialogLabel.text(), "old");

    QFile::remove(fileName);
    EXPECT_THROW(lng.SetLangID(0), EStreamError);
    EXPECT_EQ(lng.LangID(), 2);
}

TEST_F(Language, EveryTruncationIsReportedOnceAndChangesNothing) {
    form.show();
    const QByteArray whole = WholeFile();
    QByteArrayList damaged = {Header() + "\xFF\xFF\xFF\xFF", String("VelaMultiLNG") + "\xFF\xFF\xFF\xFF"};
    for (qsizetype size = 0; size < whole.size(); ++size)
        damaged += whole.left(size);
    for (const QByteArray& bytes : damaged) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        file.write(bytes);
        lng.SetLangFile("");
        lng.SetLangFile(fileName);
        lng.SetLangID(0);
        ASSERT_EQ(messages.Take().size(), 1) << bytes.size();
        ASSERT_EQ(lng.Languages().size(), bytes.startsWith(Header()) ? 3 : 0);
        ASSERT_EQ(lng.LangID(), -1);
        ASSERT_EQ(label.text(), "old");
    }
}

TEST_F(Language, AForeignFileIsNamedButNotWhileTheFormIsBuilt) {
    const QString foreign = directory.filePath("foreign.lng");
    ReplaceFile(foreign, "plain text");
    lng.SetLangFile(fileName);
    lng.SetLangFile(foreign);
    EXPECT_EQ(lng.LangFile(), fileName);
    EXPECT_EQ(lng.Languages().size(), 3);
    EXPECT_THAT(messages.Take(), ElementsAre());
    QCoreApplication::processEvents();
    EXPECT_THAT(messages.Take(), ElementsAre("File " + foreign + " not language file !"));
}

TEST_F(Language, TranslatesAtTheChosenStepOfItsOwner) {
    // What the form's handlers of OnCreate and OnActivate see, and what is there in the end.
    const std::pair<TvelaMultiLNGActivate, const char*> cases[] = {{laNone, "old old old"},
                                                                   {laOnFormCreate, "old Zug Zug"},
                                                                   {laBeforeFormActivate, "old Zug Zug"},
                                                                   {laAfterFormActivate, "old old Zug"}};
    for (const auto& [activate, expected] : cases) {
        TForm younger;
        younger.setObjectName("FORM");
        QLabel text("old", &younger);
        text.setObjectName("Label");
        TvelaMultiLNG component(&younger);
        component.SetLangFile(fileName);
        component.SetLangID(2);
        component.SetActivate(laBeforeFormActivate);
        component.SetActivate(activate);
        QStringList seen;
        for (const auto event : {&TForm::OnCreate, &TForm::OnActivate})
            QObject::connect(&younger, event, [&] { seen += text.text(); });
        younger.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(seen.join(' ') + ' ' + text.text(), expected) << activate;
    }
    EXPECT_EQ(label.text(), "old");
}

}  // namespace

#include "LanguageTests.moc"
