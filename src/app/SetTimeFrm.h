// The dialog that turns so many seconds for so many moves into a time for each move.
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;

class TSetTimeForm : public TForm {
    Q_OBJECT

public:
    TSetTimeForm(QWidget* owner, const QString& settingsFile);

    // In whole seconds. Throws EConvertError unless the edits hold a time and a positive number of moves.
    int TimeOnMove() const;

    QLineEdit* const edSecond;
    QLineEdit* const edMoveCount;
};
