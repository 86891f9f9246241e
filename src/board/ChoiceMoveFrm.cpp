#include "board/ChoiceMoveFrm.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TChoiceMoveForm::TChoiceMoveForm(QWidget* owner) : TForm(owner), ListBox(new QListWidget(this)) {
    setWindowTitle("Выбор хода");
    SetBorderStyle(bsSingle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* label = new QLabel("Выберите ход:");
    label->setObjectName("Label1");
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);

    // The paths differ somewhere in the middle, so the list widens until the longest is seen whole.
    ListBox->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    ListBox->setMinimumWidth(185);
    ListBox->setFixedHeight(85);

    auto* bevel = new QFrame;
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    QDialogButtonBox* buttons = CreateOkCancelButtons();
    buttons->button(QDialogButtonBox::Ok)->setObjectName("BitBtn1");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("BitBtn2");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(5);
    layout->addWidget(label);
    layout->addWidget(ListBox);
    layout->addWidget(bevel);
    layout->addWidget(buttons);

    connect(this, &TForm::OnActivate, this, &TChoiceMoveForm::FormActivate);
    Loaded();
}

void TChoiceMoveForm::FormActivate() {
    ListBox->setCurrentRow(0);
    ListBox->setFocus();
}
