// The descriptions of the extra buttons that a column shows in its cells and in its editor.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QKeySequence>
#include <QPixmap>
#include <QPointer>

#include "grid/editors/ButtonPainting.h"
#include "platform/ui/buttons/DropDownMenu.h"
#include "platform/ui/buttons/GlyphStrip.h"

namespace grid {

class TEditButtonControl;
class TGridEditButtons;

enum TEditButtonStyle { ebsDropDown, ebsEllipsis, ebsGlyph, ebsUpDown, ebsPlus, ebsMinus };

// The sender is the button's control.
using TButtonClickEvent = std::function<void(QObject* sender, bool& handled)>;
using TButtonDownEvent = std::function<void(QObject* sender, bool topButton, bool& autoRepeat, bool& handled)>;

// Paints a button of any published style, for a cell or for a control; the style in `look` is not read.
void PaintEditButton(QPainter& painter, const QRect& rect, TEditButtonStyle style, const TGlyphStrip& glyphs,
                     TButtonLook look);

class TGridEditButton {
public:
    static constexpr int MaxGlyphs = 4;

    TGridEditButton() = default;
    virtual ~TGridEditButton() = default;
    Q_DISABLE_COPY_MOVE(TGridEditButton)

    // Takes the glyphs, the style, the shortcut, the visibility and the width.
    void Assign(const TGridEditButton& source);

    TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
    void SetDropdownMenu(TPopupMenu* menu) { Change(dropdownMenu_, QPointer<TPopupMenu>(menu)); }
    const TGlyphStrip& Glyphs() const { return glyphs_; }
    const QPixmap& Glyph() const { return glyphs_.Glyph(); }
    void SetGlyph(const QPixmap& glyph);
    int NumGlyphs() const { return glyphs_.NumGlyphs(); }
    void SetNumGlyphs(int count);
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint) { Change(hint_, hint); }
    QKeySequence ShortCut() const { return shortCut_; }
    void SetShortCut(const QKeySequence& shortCut) { Change(shortCut_, shortCut); }
    TEditButtonStyle Style() const { return style_; }
    void SetStyle(TEditButtonStyle style) { Change(style_, style); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { Change(visible_, visible); }
    // 0 is the standard width.
    int Width() const { return width_; }
    void SetWidth(int width) { Change(width_, width); }

    // The editor owns the result.
    TEditButtonControl* CreateEditButtonControl(QWidget& editor) const;

    TButtonClickEvent OnClick;
    TButtonDownEvent OnDown;
    // When set, it hears of changes in place of the collection.
    std::function<void()> OnChanged;

private:
    friend class TGridEditButtons;

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        Changed();
    }
    void Changed();

    TGridEditButtons* collection_ = nullptr;
    QPointer<TPopupMenu> dropdownMenu_;
    TGlyphStrip glyphs_{MaxGlyphs};
    QString hint_;
    QKeySequence shortCut_;
    TEditButtonStyle style_ = ebsDropDown;
    bool visible_ = false;
    int width_ = 0;
};

// Starts visible, with the shortcut Alt+Down.
class TVisibleEditButton : public TGridEditButton {
public:
    TVisibleEditButton();
};

class TGridEditButtons {
public:
    // `onChanged` hears of every change of the list or of a button in it.
    explicit TGridEditButtons(std::function<void()> onChanged = {}) : onChanged_(std::move(onChanged)) {}
    Q_DISABLE_COPY_MOVE(TGridEditButtons)

    void Assign(const TGridEditButtons& source);
    // Appends a TVisibleEditButton.
    TGridEditButton& Add();
    void Delete(int index);
    void Clear();

    int Count() const { return int(items_.size()); }
    TGridEditButton& operator[](int index) const { return *items_.at(size_t(index)); }

private:
    friend class TGridEditButton;

    TGridEditButton& Append(std::unique_ptr<TGridEditButton> button);
    void Changed() const;

    std::function<void()> onChanged_;
    std::vector<std::unique_ptr<TGridEditButton>> items_;
};

}  // namespace grid
