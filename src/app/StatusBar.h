// The row of panels at the bottom of the main window.
#pragma once

#include <array>

#include <QWidget>

class QLabel;

// The panels between these are narrow and stay empty.
enum class TStatusPanel { Hint = 0, Pieces = 2, Turn = 4 };

class TStatusBar : public QWidget {
public:
    explicit TStatusBar(QWidget* parent);

    QString Text(TStatusPanel panel) const;
    void SetText(TStatusPanel panel, const QString& text);
    // Widens the panel, where the font needs it, so that the text would be seen whole.
    void MakeRoomFor(TStatusPanel panel, const QString& text);

private:
    std::array<QLabel*, 7> panels_{};
};
