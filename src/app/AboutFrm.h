// The dialog with the program's name and version.
#pragma once

#include "kit/controls/KitLabel.h"
#include "platform/ui/Form.h"

class QLabel;

class TAboutForm : public TForm {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* owner);

    kit::TKitLabel* const lbTitle;
    QLabel* const lbVersion;
};
