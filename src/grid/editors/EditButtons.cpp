#include "grid/editors/EditButtons.h"

#include <algorithm>

#include <QPainter>

#include "grid/editors/EditButtonControl.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/grid/GridPainting.h"

namespace grid {
namespace {

void PaintGlyphButton(QPainter& painter, const QRect& rect, const TGlyphStrip& glyphs, const TButtonLook& look) {
    const bool pressed = look.down != TButtonPart::None;
    QRect inner = rect;
    if (look.flat) {
        painter.fillRect(rect, clBtnFace.ToQColor());
        Frame3D(painter, inner, look.parentColor, look.parentColor);
        if (look.active)
            DrawCellEdge(painter, rect, pressed);
    } else {
        inner = DrawButtonBody(painter, rect, pressed);
    }

    const TGlyphState state = !look.enabled ? TGlyphState::Disabled : pressed ? TGlyphState::Down : TGlyphState::Up;
    const QSize room = inner.size() - glyphs.Size();
    painter.save();
    painter.setClipRect(inner, Qt::IntersectClip);
    painter.drawPixmap(inner.left() + room.width() / 2 + pressed, inner.top() + room.height() / 2 + pressed,
                       glyphs.Image(state));
    painter.restore();
}

}  // namespace

void PaintEditButton(QPainter& painter, const QRect& rect, TEditButtonStyle style, const TGlyphStrip& glyphs,
                     TButtonLook look) {
    if (style == ebsGlyph) {
        PaintGlyphButton(painter, rect, glyphs, look);
        return;
    }
    using enum TDrawButtonStyle;
    static constexpr TDrawButtonStyle Shapes[] = {DropDown, Ellipsis, UpDown, UpDown, Plus, Minus};
    look.style = Shapes[style];
    PaintButtonControl(painter, rect, look);
}

void TGridEditButton::Assign(const TGridEditButton& source) {
    glyphs_ = source.glyphs_;
    style_ = source.style_;
    shortCut_ = source.shortCut_;
    visible_ = source.visible_;
    width_ = source.width_;
    Changed();
}

void TGridEditButton::SetGlyph(const QPixmap& glyph) {
    glyphs_.SetGlyph(glyph);
    Changed();
}

void TGridEditButton::SetNumGlyphs(int count) {
    count = std::clamp(count, 1, MaxGlyphs);
    if (count == NumGlyphs())
        return;
    glyphs_.SetNumGlyphs(count);
    Changed();
}

TEditButtonControl* TGridEditButton::CreateEditButtonControl(QWidget& editor) const {
    return new TEditButtonControl(editor);
}

void TGridEditButton::Changed() {
    if (OnChanged)
        OnChanged();
    else if (collection_)
        collection_->Changed();
}

TVisibleEditButton::TVisibleEditButton() {
    SetVisible(true);
    SetShortCut(QKeyCombination(Qt::ALT, Qt::Key_Down));
}

void TGridEditButtons::Assign(const TGridEditButtons& source) {
    if (&source == this)
        return;
    items_.clear();
    for (const auto& original : source.items_) {
        auto copy = std::make_unique<TVisibleEditButton>();
        copy->Assign(*original);
        Append(std::move(copy));
    }
    Changed();
}

TGridEditButton& TGridEditButtons::Add() {
    TGridEditButton& button = Append(std::make_unique<TVisibleEditButton>());
    Changed();
    return button;
}

void TGridEditButtons::Delete(int index) {
    const TGridEditButton* button = &(*this)[index];
    std::erase_if(items_, [&](const auto& item) { return item.get() == button; });
    Changed();
}

void TGridEditButtons::Clear() {
    if (items_.empty())
        return;
    items_.clear();
    Changed();
}

TGridEditButton& TGridEditButtons::Append(std::unique_ptr<TGridEditButton> button) {
    button->collection_ = this;
    return *items_.emplace_back(std::move(button));
}

void TGridEditButtons::Changed() const {
    if (onChanged_)
        onChanged_();
}

}  // namespace grid
