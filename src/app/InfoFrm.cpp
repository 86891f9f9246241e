#include "app/InfoFrm.h"

#include <QVBoxLayout>

namespace {

constexpr struct {
    const char* key;
    QString TGameHeader::*value;
} Rows[] = {
    {"Белые", &TGameHeader::White},       {"Черные", &TGameHeader::Black},
    {"Турнир", &TGameHeader::Tournament}, {"Место проведения", &TGameHeader::Place},
    {"Дата", &TGameHeader::Date},         {"Тур", &TGameHeader::Tour},
    {"Результат", &TGameHeader::Result},
};

constexpr int KeyWidth = 100;
constexpr int ValueWidth = 176;

QStringList Keys() {
    QStringList keys;
    for (const auto& row : Rows)
        keys << row.key;
    return keys;
}

}  // namespace

TInfoForm::TInfoForm(QMdiArea& area) : TChildForm(area, "Информация", "fsInfo"), ValueList(new TValueList(Keys())) {
    ValueList->SetColWidth(0, KeyWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(ValueList);
    connect(this, &TForm::OnActivate, this, &TInfoForm::FormActivate);
    Loaded();
}

void TInfoForm::ShowHeader(const TGameHeader& header) {
    for (const auto& [key, value] : Rows)
        ValueList->SetValue(key, header.*value);
}

QSize TInfoForm::sizeHint() const {
    const int line = TCustomGrid::GridLineWidth;
    const int frame = 2 * ValueList->frameWidth();
    return {KeyWidth + ValueWidth + 2 * line + frame,
            ValueList->RowCount() * (ValueList->DefaultRowHeight() + line) + frame};
}

void TInfoForm::FormActivate() {
    ValueList->SetColWidth(0, KeyWidth);
}
