// The dialog with the stored games in which a position has occurred.
#pragma once

#include <optional>

#include "platform/ui/Form.h"

class TdmBoard;

namespace grid {
class TDataGrid;
}

class TFindPositionForm : public TForm {
    Q_OBJECT

public:
    TFindPositionForm(QWidget* owner, TdmBoard& dmBoard);

    // Searches for a position of 33 characters and gives the ID of the game that the user picks, if any.
    std::optional<qint64> Execute(const QString& position);

    grid::TDataGrid* const dbgFindPosition;

private:
    TdmBoard& dmBoard_;
};
