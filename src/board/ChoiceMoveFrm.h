// Asks which of several captures between the same two squares the human means.
#pragma once

#include "platform/ui/Form.h"

class QListWidget;

class TChoiceMoveForm : public TForm {
    Q_OBJECT

public:
    explicit TChoiceMoveForm(QWidget* owner);

    QListWidget* const ListBox;

private:
    void FormActivate();
};
