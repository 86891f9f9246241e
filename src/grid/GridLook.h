// A data grid's title and footer fonts, its footer colour and its border, and the rules by which they follow the parent
// widget.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Form.h"

class QEvent;
class TImageList;

namespace grid {

class TCustomDataGrid;

void ScaleFont(TFont& font, int multiplier, int divisor);
// Takes null for no list.
void RepaintWhenGone(TCustomDataGrid& grid, const TImageList* images);

class TGridLook {
public:
    explicit TGridLook(TCustomDataGrid& grid);
    Q_DISABLE_COPY_MOVE(TGridLook)

    TFont* TitleFont() const { return &titleFont_; }
    TFont* FooterFont() const { return &footerFont_; }
    bool ParentFont() const;
    void SetParentFont(bool follow);

    TColor FooterColor() const { return footerColor_; }
    void SetFooterColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool follow);

    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool threeD);

    void ChangeScale(int multiplier, int divisor);
    // What the grid passes on.
    void FontChanged();
    void Follow(const QEvent& event);

private:
    void TakeParentColor();
    void OwnFontChanged(bool shows);
    void UpdateBorder();

    TCustomDataGrid& grid_;
    mutable TFont titleFont_;
    mutable TFont footerFont_;
    // The font last taken from the parent.
    TFont followed_;
    TColor footerColor_ = clWindow;
    TBorderStyle borderStyle_ = bsSingle;
    bool parentColor_ = false;
    bool flat_ = false;
    bool ctl3D_ = true;
};

}  // namespace grid
