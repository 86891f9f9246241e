#include <gtest/gtest.h>

#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include "platform/core/Exception.h"
#include "platform/ui/Form.h"
#include "support/MessageBoxes.h"

TEST(Form, EnterAndEscapeGiveTheModalResultOfTheirButtons) {
    TForm form;
    form.CreateOkCancelButtons();
    for (const auto& [key, result] : {std::pair{Qt::Key_Return, mrOk}, {Qt::Key_Escape, mrCancel}}) {
        QTimer::singleShot(0, [&, key = key] { QTest::keyClick(&form, key); });
        EXPECT_EQ(form.ShowModal(), result);
    }
}

TEST(Form, StaysOpenAndSaysWhyWhenClosingFails) {
    TMessageBoxes boxes;
    TForm form;
    QObject::connect(&form, &TForm::OnClose, [&] {
        if (form.ModalResult() == mrOk)
            throw Exception("Диск полон");
    });
    QObject::connect(&form, &TForm::OnActivate, [&] {
        form.SetModalResult(mrOk);
        EXPECT_TRUE(form.isVisible());
        form.Close();
    });

    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(boxes.Take(), QStringList{"Диск полон"});
}

TEST(Form, AChildWindowTellsEachStepOfItsLifeOnce) {
    QMdiArea area;
    area.show();
    auto* form = new TForm(area);
    QStringList steps;
    const std::pair<void (TForm::*)(), const char*> signalNames[] = {{&TForm::OnCreate, "create"},
                                                                     {&TForm::OnShow, "show"},
                                                                     {&TForm::OnActivate, "activate"},
                                                                     {&TForm::OnClose, "close"},
                                                                     {&TForm::OnDestroy, "destroy"}};
    for (const auto& [signal, name] : signalNames)
        QObject::connect(form, signal, [&, name = name] { steps << name; });

    form->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    form->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(steps.join(' '), "create show activate close destroy");
}

TEST(Application, ShowsAFailureOfAHandlerButNotAnAbort) {
    TMessageBoxes boxes;
    QTimer::singleShot(0, [] { throw EAbort(); });
    QTimer::singleShot(0, [] { throw Exception("Ошибка"); });
    QCoreApplication::processEvents();

    EXPECT_EQ(boxes.Take(), QStringList{"Ошибка"});
}
