// Binds a line edit to a field: the first change that the user makes puts the record into edit, and is taken back when
// that is refused. The edit's owner connects OnUpdateData.
#pragma once

#include <functional>

#include "platform/data/FieldDataLink.h"

class QKeyEvent;
class QLineEdit;

class TEditLink : public TFieldDataLink {
    Q_OBJECT

public:
    // `showField` puts the field's value into the edit.
    TEditLink(QLineEdit& edit, std::function<void()> showField);

    // Escape drops what has been typed. With nothing to drop it is not used, and goes on to close the dialog.
    bool UsesKey(const QKeyEvent& event);

private:
    void TextEdited();

    // While the record goes into edit, the field's old value must not replace what has just been typed.
    bool startingEdit_ = false;
};
