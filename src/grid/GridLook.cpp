#include "grid/GridLook.h"

#include <QEvent>

#include "grid/DataGrid.h"
#include "grid/layout/ColumnFitter.h"

namespace grid {

void ScaleFont(TFont& font, int multiplier, int divisor) {
    font.SetSize(MulDiv(font.Size(), multiplier, divisor));
}

void RepaintWhenGone(TCustomDataGrid& grid, const TImageList* images) {
    // The viewport, not the grid: a list that the grid owns goes when little is left of the grid.
    if (images) {
        QObject::connect(images, &QObject::destroyed, grid.viewport(), qOverload<>(&QWidget::update),
                         Qt::UniqueConnection);
    }
}

TGridLook::TGridLook(TCustomDataGrid& grid)
    : grid_(grid), titleFont_(*grid.Font()), footerFont_(*grid.Font()), followed_(*grid.Font()) {
    QObject::connect(&titleFont_, &TFont::OnChange, &grid, [this] { OwnFontChanged(grid_.Has(dgTitles)); });
    QObject::connect(&footerFont_, &TFont::OnChange, &grid, [this] { OwnFontChanged(grid_.FooterRowCount() > 0); });
    UpdateBorder();
}

bool TGridLook::ParentFont() const {
    return !grid_.testAttribute(Qt::WA_SetFont);
}

void TGridLook::SetParentFont(bool follow) {
    if (follow == ParentFont())
        return;
    grid_.setFont(follow ? QFont() : grid_.Font()->ToQFont());
    if (follow)
        FontChanged();
}

void TGridLook::FontChanged() {
    if (ParentFont()) {
        for (TFont* font : {&titleFont_, &footerFont_}) {
            const QSignalBlocker following(font);
            // Being put into its window must not cost a loading grid the fonts that it has just been given.
            if (!grid_.IsLoading() || *font == followed_)
                *font = *grid_.Font();
        }
        followed_ = *grid_.Font();
    }
    grid_.LayoutChanged();
}

void TGridLook::OwnFontChanged(bool shows) {
    if (!grid_.IsLoading())
        SetParentFont(false);
    if (shows)
        grid_.LayoutChanged();
}

void TGridLook::SetFooterColor(TColor color) {
    if (!grid_.IsLoading())
        parentColor_ = false;
    footerColor_ = color;
    grid_.Invalidate();
}

void TGridLook::SetParentColor(bool follow) {
    parentColor_ = follow;
    TakeParentColor();
}

void TGridLook::TakeParentColor() {
    if (const QWidget* parent = grid_.parentWidget(); parent && parentColor_) {
        footerColor_ = TColor(parent->palette().color(parent->backgroundRole()));
        grid_.TRecordGrid::SetColor(footerColor_);
    }
}

void TGridLook::SetFlat(bool flat) {
    if (Store(flat_, flat)) {
        UpdateBorder();
        grid_.LayoutChanged();
    }
}

void TGridLook::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    UpdateBorder();
}

void TGridLook::SetCtl3D(bool threeD) {
    ctl3D_ = threeD;
    UpdateBorder();
}

void TGridLook::UpdateBorder() {
    if (borderStyle_ == bsNone)
        grid_.setFrameStyle(QFrame::NoFrame);
    else if (!ctl3D_)
        grid_.setFrameStyle(int(QFrame::Box) | QFrame::Plain);
    else
        grid_.setFrameStyle(int(flat_ ? QFrame::Panel : QFrame::WinPanel) | QFrame::Sunken);
}

void TGridLook::ChangeScale(int multiplier, int divisor) {
    // Fonts that follow the parent's are scaled with it.
    if (ParentFont())
        return;
    for (TFont* font : {&titleFont_, &footerFont_, grid_.Font()})
        ScaleFont(*font, multiplier, divisor);
}

void TGridLook::Follow(const QEvent& event) {
    if (event.type() == QEvent::PaletteChange || event.type() == QEvent::StyleChange)
        ClearButtonsBitmapCache();
    if (event.type() == QEvent::PaletteChange || event.type() == QEvent::ParentChange)
        TakeParentColor();
}

}  // namespace grid
