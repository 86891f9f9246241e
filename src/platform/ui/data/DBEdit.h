// A line edit for one field of the current record. It takes no more than the field holds, and writes the field when
// the user leaves it or the record is posted.
#pragma once

#include <QLineEdit>

#include "platform/ui/data/DataAware.h"
#include "platform/ui/data/EditLink.h"

class TDBEdit : public QLineEdit, public TDataAware<TEditLink> {
    Q_OBJECT

public:
    explicit TDBEdit(QWidget* parent = nullptr);

    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowField();

    // The user sees the field's display format only while elsewhere.
    bool entered_ = false;
};
