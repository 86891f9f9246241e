// A label that shows one field of the current record.
#pragma once

#include <QLabel>

#include "platform/ui/data/DataAware.h"

class TDBText : public QLabel, public TDataAware<> {
    Q_OBJECT

public:
    explicit TDBText(QWidget* parent = nullptr);
};
