// The dialog with the program's name and version.
#pragma once

#include "platform/ui/Form.h"

class QLabel;

class TAboutForm : public TForm {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* owner);

    QLabel* const lbVersion;
};
