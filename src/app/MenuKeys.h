// Lets the keyboard reach the menus: Alt alone or F10 opens the first menu of the bar, and from there the arrows lead
// through the menus and Enter chooses. The menu bar owns it.
#pragma once

#include <QObject>

class QMenuBar;

class TMenuKeys : public QObject {
public:
    explicit TMenuKeys(QMenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // While a menu, a dialog or another window has the keyboard, the keys are theirs.
    bool WindowHasKeyboard() const;
    void OpenFirstMenu();

    QMenuBar& bar_;
    bool altAlone_ = false;  // Alt is held, and nothing else has been pressed since.
};
