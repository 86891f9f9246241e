// Finding a list's item by its text, or by the letters that the user types in quick succession.
#pragma once

#include <chrono>

#include <QStringList>

namespace grid {

// The index of the first item that equals the text, or with `partial` starts with it, ignoring case; -1 for none.
int LocateText(const QStringList& items, const QString& text, bool partial);

class TTypedText {
public:
    using TClock = std::chrono::steady_clock;
    static constexpr int MaxLength = 32;
    static constexpr std::chrono::milliseconds Pause{2000};

    // The text so far with the key added; just the key after a pause. The caller keeps it with SetText if it wishes.
    QString With(QChar key, TClock::time_point now);
    const QString& Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }
    void Clear() { text_.clear(); }

private:
    // There is one keyboard, so one such time serves all lists.
    static inline TClock::time_point lastKey_;
    QString text_;
};

}  // namespace grid
