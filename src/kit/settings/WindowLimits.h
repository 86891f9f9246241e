// Holds a form to the sizes that it may take.
#pragma once

#include <optional>

#include "kit/utils/KitWindowHook.h"

class TForm;

namespace kit {

// 0 sets no limit.
struct TWinMinMaxInfo {
    int MaxPosLeft = 0;
    int MaxPosTop = 0;
    int MaxSizeHeight = 0;
    int MaxSizeWidth = 0;
    int MaxTrackHeight = 0;
    int MaxTrackWidth = 0;
    int MinTrackHeight = 0;
    int MinTrackWidth = 0;

    bool operator==(const TWinMinMaxInfo&) const = default;
    bool IsDefault() const { return *this == TWinMinMaxInfo(); }
};

class TWindowLimits {
public:
    explicit TWindowLimits(TForm& form);

    // With preventResize the form keeps the size in which it appears, and loses its maximise button.
    void Set(const TWinMinMaxInfo& info, bool preventResize);
    // Gives the form its own limits back, until the next Set.
    void Lift();

private:
    struct TOwnLimits {
        QSize minimum;
        QSize maximum;
        bool hasMaximizeButton;
    };

    void AfterMessage(const QEvent& event);
    void Apply();
    void ShowMaximizeButton(bool shown);

    TForm& form_;
    QWidget& frame_;
    TKitWindowHook hook_;
    TWinMinMaxInfo info_;
    bool preventResize_ = false;
    std::optional<TOwnLimits> own_;  // Only while ours are in force.
};

}  // namespace kit
