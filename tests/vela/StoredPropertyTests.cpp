#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "kit/settings/FormStorage.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Application.h"
#include "vela/VeChkBox.h"
#include "vela/VeHelp.h"
#include "vela/VelaBtns.h"
#include "vela/velaMultiLng.h"

namespace {

using namespace vela;

const QStringList StoredNames = {"CHECK.State",     "CHECK.AllowGrayed", "CHECK.Alive",     "CHECK.WordWrap",
                                 "CHECK.VertAlign", "CHECK.Style",       "CHECK.Alignment", "Button.Kind",
                                 "Button.Layout",   "Button.Margin",     "Button.Spacing",  "Button.BtnType",
                                 "Button.Style",    "Sound.Enabled",     "Sound.Async",     "Language.Activate"};

// Keeps the properties in the file.
struct TStoringForm : TForm {
    TStoringForm(const QString& fileName, const QStringList& names) {
        storage->SetIniFileName(fileName);
        storage->SetOptions({});
        storage->SetStoredProps(names);
    }

    template <class T>
    T* Named(const char* name) {
        auto* component = new T(this);
        component->setObjectName(name);
        return component;
    }

    kit::TFormStorage* storage = new kit::TFormStorage(this);
};

struct TVelaForm : TStoringForm {
    explicit TVelaForm(const QString& fileName) : TStoringForm(fileName, StoredNames) {}

    TvelaCheckBox* check = Named<TvelaCheckBox>("CHECK");
    TvelaBitBtn* button = Named<TvelaBitBtn>("Button");
    TvelaSound* sound = Named<TvelaSound>("Sound");
    TvelaMultiLNG* language = Named<TvelaMultiLNG>("Language");
};

class StoredProperties : public testing::Test {
protected:
    StoredProperties() { Application().SetMainForm(&mainForm); }
    ~StoredProperties() override { Application().SetMainForm(nullptr); }

    TForm mainForm;
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("settings.ini");
};

TEST_F(StoredProperties, KeepTheLibrarysOwnPropertiesByTheirNames) {
    {
        TVelaForm form(fileName);
        form.show();
        form.check->SetAllowGrayed(true);
        form.check->SetState(cbGrayed);
        form.check->SetAlive(true);
        form.check->SetWordWrap(true);
        form.check->SetVertAlign(baBottom);
        form.check->SetAlignment(taCenter);
        form.button->SetKind(bkYes);
        form.button->SetLayout(blGlyphTop);
        form.button->SetMargin(3);
        form.button->SetSpacing(-1);
        form.button->SetBtnType(btEllipse);
        form.button->SetStyle(bsWin31);
        form.sound->SetEnabled(false);
        form.sound->SetAsync(true);
        form.language->SetActivate(laAfterFormActivate);
        form.Close();
    }
    const QStringList stored = {
        "cbGrayed",   "True", "True", "True",      "baBottom", "btCheckBox", "taCenter", "bkYes",
        "blGlyphTop", "3",    "-1",   "btEllipse", "bsWin31",  "False",      "True",     "laAfterFormActivate"};
    const TIniFile file(fileName);
    for (qsizetype i = 0; i < StoredNames.size(); ++i) {
        const QString key = QString(StoredNames[i]).replace('.', '_');
        EXPECT_EQ(file.ReadString("TForm", key, "missing"), stored[i]) << key.toStdString();
    }

    TVelaForm form(fileName);
    form.show();
    EXPECT_EQ(form.check->State(), cbGrayed);
    EXPECT_TRUE(form.check->AllowGrayed() && form.check->Alive() && form.check->WordWrap());
    EXPECT_EQ(form.check->VertAlign(), baBottom);
    EXPECT_EQ(form.check->Alignment(), taCenter);
    EXPECT_EQ(form.button->Kind(), bkYes);
    EXPECT_EQ(form.button->Layout(), blGlyphTop);
    EXPECT_EQ(std::pair(form.button->Margin(), form.button->Spacing()), std::pair(3, -1));
    EXPECT_EQ(form.button->BtnType(), btEllipse);
    EXPECT_EQ(form.button->Style(), bsWin31);
    EXPECT_FALSE(form.sound->Enabled());
    EXPECT_TRUE(form.sound->Async());
    EXPECT_EQ(form.language->Activate(), laAfterFormActivate);
}

QStringList CommonNames() {
    QStringList names = {"Button.ModalResult", "Dialog.ShowHint", "Sound.Tag"};
    for (const char* name : {"Left", "Top", "Width", "Height", "Tag", "TabOrder", "TabStop", "HelpContext"})
        names << QString("edSecond.") + name;
    return names;
}

// What every component, every control, a form and a button have.
struct TCommonForm : TStoringForm {
    explicit TCommonForm(const QString& fileName) : TStoringForm(fileName, CommonNames()) {
        dialog->setObjectName("Dialog");
    }

    QLineEdit* edit = Named<QLineEdit>("edSecond");
    TvelaBitBtn* button = Named<TvelaBitBtn>("Button");
    TvelaSound* sound = Named<TvelaSound>("Sound");
    TForm* dialog = new TForm(this);
};

TEST_F(StoredProperties, KeepTheCommonPropertiesOfComponentsAndControls) {
    {
        TCommonForm form(fileName);
        form.show();
        form.edit->setGeometry(5, 6, 70, 21);
        form.edit->setProperty("Tag", 7);
        FindPublishedProp(*form.edit, "TabOrder").Write(*form.edit, 1);
        form.edit->setFocusPolicy(Qt::ClickFocus);
        SetHelpContext(*form.edit, 12);
        form.button->SetModalResult(mrYes);
        form.dialog->SetShowHint(true);
        FindPublishedProp(*form.sound, "Tag").Write(*form.sound, -3);
        form.Close();
    }
    const std::pair<const char*, const char*> stored[] = {
        {"Button_ModalResult", "6"},   {"Dialog_ShowHint", "True"},   {"Sound_Tag", "-3"},
        {"edSecond_Left", "5"},        {"edSecond_Top", "6"},         {"edSecond_Width", "70"},
        {"edSecond_Height", "21"},     {"edSecond_Tag", "7"},         {"edSecond_TabOrder", "1"},
        {"edSecond_TabStop", "False"}, {"edSecond_HelpContext", "12"}};
    const TIniFile file(fileName);
    for (const auto& [key, value] : stored)
        EXPECT_EQ(file.ReadString("TForm", key, "missing"), value) << key;

    TCommonForm form(fileName);
    form.show();
    EXPECT_EQ(form.edit->geometry(), QRect(5, 6, 70, 21));
    EXPECT_EQ(form.edit->property("Tag"), QVariant(7));
    EXPECT_EQ(form.button->nextInFocusChain(), form.edit);
    EXPECT_EQ(form.edit->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(ShowHelp(*form.edit)) << "the topic is where the help looks for it";
    EXPECT_EQ(form.button->ModalResult(), mrYes);
    EXPECT_TRUE(form.dialog->ShowHint());
    EXPECT_EQ(FindPublishedProp(*form.sound, "TAG").Read(*form.sound), QVariant(-3));
}

}  // namespace
