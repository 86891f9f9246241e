// A push button with a glyph for each state: of a standard kind or custom, raised or flat, rectangular or elliptic,
// and with a drop-down menu when it is given one.
#pragma once

#include "platform/ui/buttons/ButtonLayout.h"
#include "platform/ui/buttons/DropDownMenu.h"
#include "platform/ui/buttons/GlyphStrip.h"
#include "vela/CustomButton.h"

namespace vela {

using TvelaDropDownMenuPos = TDropDownMenuPos;

class TvelaBitBtn : public TvelaCustomButton {
    Q_OBJECT
    Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(TvelaButtonType BtnType READ BtnType WRITE SetBtnType)
    Q_PROPERTY(TPopupMenu* DropDownMenu READ DropDownMenu WRITE SetDropDownMenu)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(QPixmap Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(TButtonLooks::TButtonLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(bool MarkDropDown READ MarkDropDown WRITE SetMarkDropDown)
    Q_PROPERTY(TDropDownMenuPositions::TDropDownMenuPos MenuPosition READ MenuPosition WRITE SetMenuPosition)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(TButtonLooks::TButtonStyle Style READ Style WRITE SetStyle)

public:
    enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
    Q_ENUM(TBitBtnKind)
    enum TvelaButtonType { btRectangle, btEllipse };
    Q_ENUM(TvelaButtonType)

    explicit TvelaBitBtn(QWidget* parent = nullptr);

    // A standard kind sets the caption, the glyph, the modal result and the keys. It turns into bkCustom when any but
    // the caption is changed.
    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind kind);

    // Up to four images side by side: up, disabled, down and exclusive. Images() come first; with two or more glyphs
    // the list's next image is the disabled one.
    const QPixmap& Glyph() const { return glyph_.Glyph(); }
    void SetGlyph(const QPixmap& glyph);
    int NumGlyphs() const { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(int count);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout) { Change(layout_, layout); }
    int Margin() const { return margin_; }
    void SetMargin(int margin) { Change(margin_, margin); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing) { Change(spacing_, spacing); }

    // Only stored: every style looks the same.
    TButtonStyle Style() const { return style_; }
    void SetStyle(TButtonStyle style) { Change(style_, style); }
    TvelaButtonType BtnType() const { return btnType_; }
    void SetBtnType(TvelaButtonType type) { Change(btnType_, type); }
    // A flat button has a face only under the mouse.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat) { Change(flat_, flat); }
    // Shows the button pressed from its next painting on.
    bool Down() const { return down_; }
    void SetDown(bool down) { down_ = down; }

    // Around an ellipse and in place of a flat button's face.
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color);
    // Whether BackColor follows the parent's colour.
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool follow);

    TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(TPopupMenu* menu);
    TvelaDropDownMenuPos MenuPosition() const { return menuPosition_; }
    void SetMenuPosition(TvelaDropDownMenuPos position) { menuPosition_ = position; }
    bool MarkDropDown() const { return markDropDown_; }
    void SetMarkDropDown(bool mark) { Change(markDropDown_, mark); }

protected:
    void Perform() override;
    TButtonLook Look() const override;
    void Paint(QPainter& painter, const TButtonLook& look) override;

    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& point) const override;

private:
    QPixmap ListImage() const;
    void SetMenuOpen(bool open);

    TBitBtnKind kind_ = bkCustom;
    TGlyphStrip glyph_{4};
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = AutomaticGap;
    int spacing_ = 4;
    TButtonStyle style_ = bsNew;
    TvelaButtonType btnType_ = btRectangle;
    bool flat_ = false;
    bool down_ = false;
    TColor backColor_;
    bool parentColor_ = true;
    QPointer<TPopupMenu> dropDownMenu_;
    TvelaDropDownMenuPos menuPosition_ = dmpBottom;
    bool markDropDown_ = true;
    bool menuOpen_ = false;
};

using TBitBtnKind = TvelaBitBtn::TBitBtnKind;
using enum TvelaBitBtn::TBitBtnKind;
using TvelaButtonType = TvelaBitBtn::TvelaButtonType;
using enum TvelaBitBtn::TvelaButtonType;

}  // namespace vela
