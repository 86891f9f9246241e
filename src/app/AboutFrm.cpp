#include "app/AboutFrm.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/pvxVerInfo.h"
#include "platform/ui/Pictures.h"

TAboutForm::TAboutForm(QWidget* owner)
    : TForm(owner), lbTitle(new kit::TKitLabel), lbVersion(new QLabel(GetFileVersion())) {
    setWindowTitle("О программе");
    SetBorderStyle(bsSingle);

    auto* picture = new QLabel;
    picture->setPixmap(SvgPixmap(":/icons/morvandel.svg", {96, 96}));

    lbTitle->setObjectName("lbTitle");
    lbTitle->SetCaption(GetInternalName());
    lbTitle->SetAlignment(taCenter);
    lbTitle->SetWordWrap(true);
    lbTitle->SetLayout(kit::tlCenter);
    *lbTitle->Font() = TFont("Times New Roman", -19, fsBold, clGray);

    auto* version = new QHBoxLayout;
    version->addWidget(new QLabel("Версия"));
    version->addWidget(lbVersion, 1);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(lbTitle);
    texts->addWidget(new QLabel("Русские шашки: игра и анализ"));
    texts->addLayout(version);
    texts->addWidget(new QLabel("© Авторы программы " + GetInternalName()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    SetDefaultButton(buttons->button(QDialogButtonBox::Ok));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { SetModalResult(mrOk); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addWidget(picture, 0, 0);
    layout->addLayout(texts, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    Loaded();
}
