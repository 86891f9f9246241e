#include "grid/columns/DefaultedFont.h"

namespace grid {

TDefaultedFont::TDefaultedFont(std::function<const TFont*()> source, std::function<void()> changed)
    : source_(std::move(source)), changed_(std::move(changed)) {
    QObject::connect(&font_, &TFont::OnChange, &font_, [this] {
        assigned_ = true;
        changed_();
    });
}

TFont* TDefaultedFont::Get() const {
    if (const TFont* source = assigned_ ? nullptr : source_()) {
        const QSignalBlocker quiet(font_);
        font_ = *source;
    }
    return &font_;
}

void TDefaultedFont::Set(const TFont& font) {
    {
        const QSignalBlocker quiet(font_);
        font_ = font;
    }
    emit font_.OnChange();
}

}  // namespace grid
