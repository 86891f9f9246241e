#include "platform/ui/data/DBText.h"

TDBText::TDBText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    connect(&link_, &TFieldDataLink::OnDataChange, this,
            [this] { setText(Field() ? Field()->DisplayText() : QString()); });
}
