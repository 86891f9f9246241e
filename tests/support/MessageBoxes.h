// Answers every message box that opens during its life, and keeps the texts. The youngest of these objects answers;
// a box that no test expects fails the test instead of blocking it.
#pragma once

#include <QMessageBox>

class TMessageBoxes : public QObject {
public:
    static constexpr auto Unexpected = QMessageBox::NoButton;

    explicit TMessageBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok);

    void SetAnswer(QMessageBox::StandardButton answer) { answer_ = answer; }
    // The texts since the last call.
    QStringList Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMessageBox::StandardButton answer_;
    QStringList texts_;
};
