// A settings file in a folder of its own, and forms that keep their settings in it.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "kit/settings/FormStorage.h"
#include "platform/core/CodePage.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

class TSampleForm : public TForm {
    Q_OBJECT

public:
    explicit TSampleForm(const QString& fileName, TFormStyle style = fsNormal) : TForm(nullptr, style) {
        Create(fileName);
    }
    TSampleForm(const QString& fileName, QMdiArea& area) : TForm(area) { Create(fileName); }

    template <class T>
    T* Add(const QString& name) {
        auto* component = new T(this);
        component->setObjectName(name);
        return component;
    }

    static constexpr QRect Designed{50, 60, 200, 100};
    kit::TFormStorage* storage = new kit::TFormStorage(this);

private:
    void Create(const QString& fileName) {
        storage->SetIniFileName(fileName);
        Frame()->setGeometry(Designed);
    }
};

class TSettingsFixture : public testing::Test {
protected:
    TSettingsFixture() { Application().SetMainForm(&otherMainForm); }

    // The lines of the form's section.
    void Store(const QString& lines) { ReplaceFile(fileName, ToCp1251(QString("[TSampleForm]\n" + lines))); }
    QString Stored(const QString& key) const { return TIniFile(fileName).ReadString("TSampleForm", key, "missing"); }
    QString FileText() const { return FromCp1251(ReadFile(fileName)).replace("\r\n", "\n"); }

    QTemporaryDir folder;
    const QString fileName = folder.filePath("settings.ini");
    TForm otherMainForm;
};
