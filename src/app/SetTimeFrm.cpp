#include "app/SetTimeFrm.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

#include "kit/settings/FormStorage.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"

namespace {

int NumberIn(const QLineEdit& edit, int least) {
    const int number = StrToIntDef(edit.text(), least - 1);
    if (number < least)
        throw EConvertError(
            QString("Нужно целое число не меньше %2, а введено \"%1\"").arg(edit.text(), QString::number(least)));
    return number;
}

}  // namespace

TSetTimeForm::TSetTimeForm(QWidget* owner, const QString& settingsFile)
    : TForm(owner), edSecond(new QLineEdit("600", this)), edMoveCount(new QLineEdit("30", this)) {
    setWindowTitle("Установка времени");
    SetBorderStyle(bsDialog);
    edSecond->setObjectName("edSecond");
    edMoveCount->setObjectName("edMoveCount");

    auto* row = new QHBoxLayout;
    for (const auto& [edit, label] : {std::pair(edSecond, "секунд на"), std::pair(edMoveCount, "ходов")}) {
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(fontMetrics().horizontalAdvance("00000000"));
        row->addWidget(edit);
        row->addWidget(new QLabel(label));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    row->setSpacing(6);
    layout->addLayout(row);
    layout->addWidget(CreateOkCancelButtons());

    auto* storage = new kit::TFormStorage(this);
    storage->setObjectName("fsSetTime");
    storage->SetIniFileName(settingsFile);
    storage->SetStoredProps({"edMoveCount.Text", "edSecond.Text"});
    connect(this, &TForm::OnShow, this, [this] {
        edSecond->setFocus();
        edSecond->selectAll();
    });
    Loaded();
}

int TSetTimeForm::TimeOnMove() const {
    const int seconds = NumberIn(*edSecond, 0);
    return seconds / NumberIn(*edMoveCount, 1);
}
