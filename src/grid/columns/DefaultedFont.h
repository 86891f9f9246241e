// The font of a column, a title or a footer: it follows another font until somebody changes it.
#pragma once

#include <functional>

#include "platform/ui/Font.h"

namespace grid {

class TDefaultedFont {
public:
    // `source` may give null, for nothing to follow. `changed` reports assignments only.
    TDefaultedFont(std::function<const TFont*()> source, std::function<void()> changed);
    Q_DISABLE_COPY_MOVE(TDefaultedFont)

    TFont* Get() const;
    // Counts as an assignment even when the font reads so already.
    void Set(const TFont& font);
    bool Assigned() const { return assigned_; }
    void RestoreDefault() { assigned_ = false; }

private:
    std::function<const TFont*()> source_;
    std::function<void()> changed_;
    mutable TFont font_;
    bool assigned_ = false;
};

}  // namespace grid
