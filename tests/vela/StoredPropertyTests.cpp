#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "kit/settings/FormStorage.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Application.h"
#include "vela/VeChkBox.h"
#include "vela/VelaBtns.h"
#include "vela/velaMultiLng.h"

namespace {

using namespace vela;

const QStringList StoredNames = {"CHECK.State",     "CHECK.AllowGrayed", "CHECK.Alive",     "CHECK.WordWrap",
                                 "CHECK.VertAlign", "CHECK.Style",       "CHECK.Alignment", "Button.Kind",
                                 "Button.Layout",   "Button.Margin",     "Button.Spacing",  "Button.BtnType",
                                 "Button.Style",    "Sound.Enabled",     "Sound.Async",     "Language.Activate"};

struct TVelaForm : TForm {
    explicit TVelaForm(const QString& fileName) {
        storage->SetIniFileName(fileName);
        storage->SetOptions({});
        storage->SetStoredProps(StoredNames);
    }

    template <class T>
    T* Named(const char* name) {
        auto* component = new T(this);
        component->setObjectName(name);
        return component;
    }

    kit::TFormStorage* storage = new kit::TFormStorage(this);
    TvelaCheckBox* check = Named<TvelaCheckBox>("CHECK");
    TvelaBitBtn* button = Named<TvelaBitBtn>("Button");
    TvelaSound* sound = Named<TvelaSound>("Sound");
    TvelaMultiLNG* language = Named<TvelaMultiLNG>("Language");
};

TEST(StoredProperties, KeepTheLibrarysOwnPropertiesByTheirNames) {
    TForm mainForm;
    Application().SetMainForm(&mainForm);
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("settings.ini");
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
    Application().SetMainForm(nullptr);
}

}  // namespace
