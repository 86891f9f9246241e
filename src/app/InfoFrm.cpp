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

constexpr int ValueWidth = 176;
// Between a key and its cell's edges, the room that the grid leaves on either side and a little air.
constexpr int KeyPadding = 10;

QStringList Keys() {
    QStringList keys;
    for (const auto& row : Rows)
        keys << row.key;
    return keys;
}

// 100 pixels, unless a wider font needs more for the longest key.
int KeyWidth(const TValueList& list) {
    int widest = 0;
    for (const QString& key : Keys())
        widest = qMax(widest, list.fontMetrics().horizontalAdvance(key));
    return qMax(100, widest + KeyPadding);
}

}  // namespace

TInfoForm::TInfoForm(QMdiArea& area) : TChildForm(area, "Информация", "fsInfo"), ValueList(new TValueList(Keys())) {
    ValueList->SetColWidth(0, KeyWidth(*ValueList));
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
    return {KeyWidth(*ValueList) + ValueWidth + 2 * line + frame,
            ValueList->RowCount() * (ValueList->DefaultRowHeight() + line) + frame};
}

void TInfoForm::FormActivate() {
    ValueList->SetColWidth(0, KeyWidth(*ValueList));
}
